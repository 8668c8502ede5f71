#pragma once

#include <QString>
#include <QtGlobal>

// Thrown by long work that saw 中止: it leaves at once, and its caller keeps
// what it had. Not a std::exception, so that no error box reports it.
struct JobStopped
{
};

// What long work sees of whoever runs it: whether 中止 was pressed, and where
// to leave its progress. Work may call both as often as it likes, from any
// thread it runs on.
class JobControl
{
public:
    virtual ~JobControl() = default;
    virtual bool stopRequested() const = 0;
    virtual void setProgress(qint64 value, qint64 maximum, const QString &message = {}) = 0;

    // Throws JobStopped once 中止 was pressed.
    void checkStop() const
    {
        if (stopRequested())
            throw JobStopped();
    }

    // For work run to its end with nobody watching: never stopped, progress
    // goes nowhere.
    static JobControl &unwatched();
};

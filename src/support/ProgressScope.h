#pragma once

#include "support/JobControl.h"

#include <QString>

#include <functional>

// The progress window of a long operation for as long as this object lives:
// shown over the main window with its first message when created, updated at
// once by every change, closed when destroyed. Drawn by the installed Ui port.
class ProgressScope
{
public:
    explicit ProgressScope(const QString &message, qint32 max = 0);
    ~ProgressScope();
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

    void setMessage(const QString &message);
    qint32 max() const { return m_max; }
    void setMax(qint32 max);
    // The bar is filled value / Max.
    void setValue(qint32 value);
    // Shows the "中止" button; stopRequested() tells whether it was pressed.
    void allowStop();
    bool stopRequested() const;
    // What pressing "中止" does at once, besides being remembered.
    void setStopAction(std::function<void()> action);

private:
    qint32 m_max = 0;
};

// Long work run to its end on the window's thread: its progress goes to a
// progress window of its own, which closes with it; nothing stops it.
class ProgressScopeControl final : public JobControl
{
public:
    explicit ProgressScopeControl(const QString &message);

    bool stopRequested() const override { return false; }
    void setProgress(qint64 value, qint64 maximum, const QString &message = {}) override;

private:
    ProgressScope m_scope;
    QString m_message;
};

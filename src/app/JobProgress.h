#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class JobRunner;

// The progress window of the runner's jobs, through the Ui port, with the
// "中止" button that stops the job. A job that counts its steps (a bar with
// a maximum) shows it at its first report, as long list work always did; a
// job without steps shows its message only once it has run for ShowDelay,
// so that short ones show nothing. The window closes when the job ends.
class JobProgress : public QObject
{
    Q_OBJECT

public:
    static constexpr int ShowDelay = 200; // ms

    explicit JobProgress(JobRunner &runner, QObject *parent = nullptr);

private:
    void onRunningChanged(bool running);
    void onProgress(qint64 value, qint64 maximum, const QString &message);
    void show();

    JobRunner &m_runner;
    QTimer m_showTimer;
    bool m_shown = false;
    qint64 m_value = 0;
    qint64 m_maximum = 0;
    QString m_message;
};

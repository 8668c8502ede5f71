#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class JobRunner;

// The progress window of the runner's jobs, through the Ui port: it shows
// a job's latest message and bar with the "中止" button once the job has run
// for ShowDelay (a job that ends sooner shows nothing), presses the runner's
// stop when the button is pressed, and closes when the job ends.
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
    void lookAtStop();

    JobRunner &m_runner;
    QTimer m_showTimer;
    QTimer m_stopTimer;
    bool m_shown = false;
    qint64 m_value = 0;
    qint64 m_maximum = 0;
    QString m_message;
};

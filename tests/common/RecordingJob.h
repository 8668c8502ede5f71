#pragma once

#include "support/JobControl.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <mutex>

// A job's control for tests: keeps every progress report and presses 中止
// once the work has looked at it a given number of times.
class RecordingJob final : public JobControl
{
public:
    // stopAfter < 0: never stopped.
    explicit RecordingJob(int stopAfter = -1)
        : m_stopAfter(stopAfter)
    {
    }

    bool stopRequested() const override
    {
        const int checks = ++m_checks;
        return m_stopAfter >= 0 && checks > m_stopAfter;
    }

    void setProgress(qint64 value, qint64 maximum, const QString &message) override
    {
        const std::lock_guard lock(m_mutex);
        if (!message.isEmpty() && (m_messages.isEmpty() || m_messages.last() != message))
            m_messages.append(message);
        m_values.append(value);
        m_maximum = maximum;
    }

    int checks() const { return m_checks; }
    QStringList messages() const { return m_messages; }
    QList<qint64> values() const { return m_values; }
    qint64 maximum() const { return m_maximum; }

private:
    int m_stopAfter;
    mutable std::atomic<int> m_checks{0};
    mutable std::mutex m_mutex;
    QStringList m_messages;
    QList<qint64> m_values;
    qint64 m_maximum = 0;
};

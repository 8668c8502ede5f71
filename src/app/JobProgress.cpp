#include "app/JobProgress.h"

#include "app/JobRunner.h"
#include "support/Ui.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

qint32 clampedToLong(qint64 value)
{
    return qint32(std::clamp<qint64>(value, 0, std::numeric_limits<qint32>::max()));
}

} // namespace

JobProgress::JobProgress(JobRunner &runner, QObject *parent)
    : QObject(parent)
    , m_runner(runner)
{
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(ShowDelay);
    connect(&m_showTimer, &QTimer::timeout, this, &JobProgress::show);
    connect(&runner, &JobRunner::runningChanged, this, &JobProgress::onRunningChanged);
    connect(&runner, &JobRunner::progressChanged, this, &JobProgress::onProgress);
}

void JobProgress::onRunningChanged(bool running)
{
    m_message.clear();
    m_value = m_maximum = 0;
    if (running) {
        m_showTimer.start();
        return;
    }
    m_showTimer.stop();
    if (std::exchange(m_shown, false)) {
        Ui &ui = Ui::instance();
        ui.setProgressStopAction({});
        ui.closeProgress();
    }
}

void JobProgress::onProgress(qint64 value, qint64 maximum, const QString &message)
{
    const bool newMessage = !message.isEmpty() && message != m_message;
    if (!message.isEmpty())
        m_message = message;
    m_value = value;
    m_maximum = maximum;
    if (!m_shown) {
        if (m_maximum > 0 || !m_showTimer.isActive())
            show();
        return;
    }
    Ui &ui = Ui::instance();
    if (newMessage)
        ui.setProgressMessage(m_message);
    ui.setProgressMax(clampedToLong(m_maximum));
    ui.setProgressValue(clampedToLong(m_value));
}

// A job that has told no message yet is one the user need not watch.
void JobProgress::show()
{
    if (m_shown || !m_runner.isRunning() || m_message.isEmpty())
        return;
    m_showTimer.stop();
    Ui &ui = Ui::instance();
    ui.showProgress(m_message);
    ui.setProgressStoppable(true);
    ui.setProgressStopAction([this] { m_runner.requestStop(); });
    ui.setProgressMax(clampedToLong(m_maximum));
    ui.setProgressValue(clampedToLong(m_value));
    m_shown = true;
}

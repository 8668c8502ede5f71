#include "app/RequestPause.h"

#include <utility>

RequestPause::RequestPause()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultInterval);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (std::function<void()> then = std::exchange(m_then, {}))
            then();
    });
}

void RequestPause::wait(std::function<void()> then)
{
    m_then = std::move(then);
    m_timer.start();
}

void RequestPause::cutShort()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    if (std::function<void()> then = std::exchange(m_then, {}))
        then();
}

void RequestPause::cancel()
{
    m_timer.stop();
    m_then = {};
}

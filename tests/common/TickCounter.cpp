#include "common/TickCounter.h"

#include <QTestEventLoop>

TickCounter::TickCounter(std::function<void(int)> onTick)
    : m_onTick(std::move(onTick))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_ticks;
        m_ticksInsideCalls += m_inCall ? 1 : 0;
        if (m_onTick)
            m_onTick(m_ticks);
    });
    m_timer.start();
}

TickCounter::End TickCounter::runToEnd(const std::function<void(Completion)> &start, int timeoutMs)
{
    End end;
    QTestEventLoop loop;
    m_inCall = true;
    start([&](bool ok) {
        ++end.count;
        end.ok = ok;
        loop.exitLoop();
    });
    m_inCall = false;
    end.insideTheCall = end.count;
    if (end.count == 0)
        loop.enterLoopMSecs(timeoutMs);
    return end;
}

#pragma once

#include "support/Completion.h"

#include <QObject>
#include <QTimer>

#include <functional>

// A timer of the window's thread ticking every millisecond: it counts its
// ticks, and apart those that come while the start of an operation under
// test runs (none should: the operation enters no event loop of its own).
// onTick runs at every tick with the count so far.
class TickCounter : public QObject
{
public:
    explicit TickCounter(std::function<void(int ticks)> onTick = {});

    int ticks() const { return m_ticks; }
    int ticksInsideCalls() const { return m_ticksInsideCalls; }

    struct End
    {
        int insideTheCall = 0;   // completions that came before the start returned
        int count = 0;           // completions in all
        bool ok = false;
    };
    // Starts the operation, counting any tick meanwhile, then runs the
    // test's own loop, which sleeps nowhere so that the ticks come at their
    // pace, until it ends or timeoutMs have passed.
    End runToEnd(const std::function<void(Completion)> &start, int timeoutMs);

private:
    QTimer m_timer;
    std::function<void(int)> m_onTick;
    bool m_inCall = false;
    int m_ticks = 0;
    int m_ticksInsideCalls = 0;
};

#pragma once

#include <QTimer>

#include <functional>

// The wait between two requests to the official site, which is asked one
// page at a time: at least interval() from the end of one request to the
// start of the next. The window's thread runs on meanwhile.
class RequestPause
{
public:
    // What the program waits; tests wait less.
    static constexpr int DefaultInterval = 1000; // ms

    RequestPause();
    RequestPause(const RequestPause &) = delete;
    RequestPause &operator=(const RequestPause &) = delete;

    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // then() once the interval has passed.
    void wait(std::function<void()> then);
    bool waiting() const { return m_timer.isActive(); }
    // A wait under way ends now (中止 need not sit out the pause).
    void cutShort();
    // A wait under way ends without calling on.
    void cancel();

private:
    QTimer m_timer;
    std::function<void()> m_then;
};

#pragma once

#include <functional>

// Notices of what changed, as bits, held while a command runs and told once
// when the outermost command ends, so that whoever listens is not re-entered
// halfway through a command. Outside a command a notice is told at once.
class HeldNotices
{
public:
    explicit HeldNotices(std::function<void(unsigned notices)> tell) : m_tell(std::move(tell)) {}

    void add(unsigned notices);
    void enterCommand() { ++m_depth; }
    void leaveCommand();

    // A command as long as it lives.
    class Command
    {
    public:
        explicit Command(HeldNotices &notices) : m_notices(notices) { m_notices.enterCommand(); }
        ~Command() { m_notices.leaveCommand(); }
        Command(const Command &) = delete;
        Command &operator=(const Command &) = delete;

    private:
        HeldNotices &m_notices;
    };

private:
    void tellHeld();

    std::function<void(unsigned)> m_tell;
    int m_depth = 0;
    unsigned m_held = 0;
};

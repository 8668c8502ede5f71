#include "app/HeldNotices.h"

#include <utility>

void HeldNotices::add(unsigned notices)
{
    m_held |= notices;
    if (m_depth == 0)
        tellHeld();
}

void HeldNotices::leaveCommand()
{
    if (--m_depth == 0)
        tellHeld();
}

// What a listener changes while it is told is told in turn.
void HeldNotices::tellHeld()
{
    while (m_held != 0)
        m_tell(std::exchange(m_held, 0));
}

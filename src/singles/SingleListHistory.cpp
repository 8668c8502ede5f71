#include "singles/SingleListHistory.h"

qint64 SingleListHistory::Step::bytes() const
{
    return qint64(sizeof(Step)) + qint64(list.codes.size()) * qint64(sizeof(qint32))
           + qint64(file.size()) * qint64(sizeof(QChar));
}

void SingleListHistory::push(Step step)
{
    while (canRedo()) {
        m_bytes -= m_steps.back().bytes();
        m_steps.pop_back();
    }
    if (m_savedAt > m_done)
        m_savedAt = -1;   // the saved list could only be redone, and no longer can
    const bool withFile = step.withFile;
    if (withFile)
        step.savedAt = m_savedAt;
    m_bytes += step.bytes();
    m_steps.push_back(std::move(step));
    ++m_done;
    if (withFile)
        markSaved();   // the list came with its file
    while (!m_steps.empty() && (int(m_steps.size()) > MaxSteps || m_bytes > MaxBytes))
        dropOldest();
}

SingleListHistory::Step *SingleListHistory::takeUndo()
{
    return canUndo() ? &m_steps[std::size_t(--m_done)] : nullptr;
}

SingleListHistory::Step *SingleListHistory::takeRedo()
{
    return canRedo() ? &m_steps[std::size_t(m_done++)] : nullptr;
}

// Positions count the steps done: each moves down by one, and a position
// that was the state before the oldest step cannot be reached any more.
void SingleListHistory::dropOldest()
{
    const auto shifted = [](int position) { return position > 0 ? position - 1 : -1; };
    m_bytes -= m_steps.front().bytes();
    m_steps.pop_front();
    m_done = std::max(0, m_done - 1);
    m_savedAt = shifted(m_savedAt);
    for (Step &step : m_steps)
        step.savedAt = shifted(step.savedAt);
}

void SingleListHistory::forgetFileLines()
{
    for (Step &step : m_steps)
        step.fileLines = false;
}

#include "app/LatestRoundSearch.h"

#include "app/RoundNumberText.h"

#include <algorithm>

LatestRoundSearch::LatestRoundSearch(qint32 known)
    : m_doubling(known <= 0)
    , m_floor(std::max(known, 0))
    , m_next(known <= 0 ? 1 : known < RoundNumberText::Maximum ? known + 1 : 0)
{
}

void LatestRoundSearch::tell(bool published)
{
    if (m_next <= 0)
        return;
    if (published) {
        m_latest = std::max(m_latest, m_next);
        m_floor = std::max(m_floor, m_next);
    } else {
        m_firstUnpublished = m_firstUnpublished > 0 ? std::min(m_firstUnpublished, m_next) : m_next;
    }
    m_next = nextAfterAnswer();
}

qint32 LatestRoundSearch::nextAfterAnswer() const
{
    if (m_firstUnpublished > 0) {
        // Searching stepwise, the first unpublished round ends it; doubling,
        // the gap under it is halved until no round lies between.
        if (!m_doubling || m_firstUnpublished - m_floor <= 1)
            return 0;
        return m_floor + (m_firstUnpublished - m_floor) / 2;
    }
    if (m_floor >= RoundNumberText::Maximum)
        return 0;
    return m_doubling ? std::min(m_floor * 2, RoundNumberText::Maximum) : m_floor + 1;
}

#pragma once

#include <QtGlobal>

// Which round to ask the site for next when looking for the latest
// published round. From a known round it asks the rounds after it in turn
// and ends at the first that is not published. Knowing no round, it doubles
// (1, 2, 4, 8, ...) until a round is not published, then halves the gap
// between the last published and the first unpublished one; that assumes
// the published rounds run from 1 without a gap, as the site's do.
class LatestRoundSearch
{
public:
    // known: the highest round the program knows of; 0 or less for none.
    explicit LatestRoundSearch(qint32 known);

    // The round to ask for now; 0 when the search is over.
    qint32 next() const { return m_next; }
    // The answer for next(): its schedule is published or not.
    void tell(bool published);
    // The highest published round asked for so far; 0 when none was.
    qint32 latest() const { return m_latest; }

private:
    qint32 nextAfterAnswer() const;

    bool m_doubling = false;
    qint32 m_latest = 0;
    // The lowest round known not to be published; 0 while none is known.
    qint32 m_firstUnpublished = 0;
    // The highest round known or found published: where the steps start.
    qint32 m_floor = 0;
    qint32 m_next = 0;
};

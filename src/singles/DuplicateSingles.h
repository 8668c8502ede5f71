#pragma once

#include "support/JobControl.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// Removal of equal singles from a list: the first of equal singles keeps its
// place, later copies are dropped. One walk over the list with a flag per
// possible single (SingleCode::CodeCount flags), never a comparison of pairs.
class DuplicateSingles
{
public:
    // The list without later copies, and the information box that tells the
    // user what happened: nothing when every single occurs once, otherwise
    // the new list and the count before and after.
    static std::optional<QList<qint32>> remove(const QList<qint32> &singles);

    // The same walk without any message; the list itself (shared, not copied)
    // when nothing is dropped. A code that is no single is kept where it
    // stands. As a job it looks at 中止 as it goes (JobStopped).
    static QList<qint32> without(const QList<qint32> &singles,
                                 const JobControl &control = JobControl::unwatched());
    // The box that tells what a removal did; false when nothing was dropped.
    static bool tellResult(qsizetype before, qsizetype after);

private:
    static constexpr qsizetype SinglesBetweenChecks = 1 << 18;
};

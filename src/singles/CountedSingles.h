#pragma once

#include "evaluation/EvaluationTables.h"

#include <QList>

// A whole list with its single frame, counted where the list was made
// (beside the window, for a long one).
struct CountedSingles
{
    QList<qint32> codes;
    MarkCounts frame{};

    static CountedSingles of(QList<qint32> codes);
    // first's singles followed by second's, with the frames added.
    static CountedSingles joined(const CountedSingles &first, const CountedSingles &second);
};

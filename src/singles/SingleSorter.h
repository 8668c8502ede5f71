#pragma once

#include "evaluation/PrizeEstimator.h"
#include "singles/PopularityRanks.h"
#include "support/QuickSort.h"
#include "lottery/SingleCode.h"
#include "support/ErrorReporter.h"

#include <QtGlobal>

#include <span>
#include <vector>

// Reorders a whole list of singles by a key computed once per single: one of
// its prize estimates, the number of its marks of one kind, or the number of
// its marks on the most, second or third most voted outcome. ascending = true
// sorts ascending. Equal keys end up where the index sorts leave them.
class SingleSorter
{
public:
    // Hands the record to the estimator and ranks the outcomes by votes.
    void setVoteData(const VoteData &vote);
    // A sort run as a job looks at 中止 as it goes and leaves with
    // JobStopped, the list half sorted; a code that stands for no single is
    // then reported by reportBadCodes, on the window's thread.
    void setJobControl(const JobControl *control);
    void reportBadCodes() const;

    // item 0, 1, 2: estimate of grade 1, 2, 3 (any other: every key 0).
    void moneySort(std::span<qint32> singles, int item, bool ascending);
    // item 0, 1, 2: number of marks "1", "0", "2".
    void markSort(std::span<qint32> singles, int item, bool ascending);
    // item 0, 1, 2: number of marks on the outcome of rank 0, 1, 2.
    void popularitySort(std::span<qint32> singles, int item, bool ascending);

private:
    using MatchMarks = PopularityRanks::MatchMarks;

    // A 32-bit key per single from its marks, then the exchange sort.
    template<typename Key>
    void sortByCount(const QString &procedure, std::span<qint32> singles, bool ascending, Key key);
    void reorder(std::span<qint32> singles, std::span<const qint32> index) const;

    // Keys computed between two looks at 中止.
    static constexpr size_t KeysBetweenChecks = 1 << 16;

    SingleCode m_number;
    const JobControl *m_control = nullptr;
    QString m_badCodes;   // the procedure that met one
    PrizeEstimator m_money;
    QuickSort m_sort;
    PopularityRanks m_ranks;
    ErrorReporter m_err{QStringLiteral("clsTSingleSort")};
};

#include "checkpage/WinningSingles.h"

#include "checkpage/CheckPageController.h"
#include "evaluation/PrizeEstimator.h"
#include "evaluation/ResultGrader.h"
#include "evaluation/Winnings.h"

#include <algorithm>

namespace {

std::optional<Money> estimateOf(const PrizeEstimator &estimator, const WinningSingle &single)
{
    if (single.grade > PrizeEstimator::EstimatedGrades)
        return std::nullopt;
    std::array<qint32, LotteryRules::MatchCount> marks{};
    std::copy(single.marks.begin(), single.marks.end(), marks.begin());
    const Money estimate = single.grade == 1   ? estimator.getMoney1(marks)
                           : single.grade == 2 ? estimator.getMoney2(marks)
                                               : estimator.getMoney3(marks);
    // 0 is no estimate: no vote data, or a mark nobody voted for.
    return estimate.isZero() ? std::nullopt : std::optional<Money>(estimate);
}

} // namespace

WinningSingles::WinningSingles(const CheckPageController &page, const VoteData &vote, bool fileLines)
    : WinningSingles(page.grader(), page.roundNumber(), page.result(), vote, fileLines)
{
}

WinningSingles::WinningSingles(const ResultGrader &graded, qint32 roundNumber, const ResultData &result,
                               const VoteData &vote, bool fileLines)
    : m_roundNumber(roundNumber)
    , m_result(result)
    , m_fileLines(fileLines)
{
    if (!cancelledRound())
        addWinners(graded, vote);
}

void WinningSingles::addWinners(const ResultGrader &graded, const VoteData &vote)
{
    const int grades = LotteryRules::getMaxGrade(m_roundNumber);
    PrizeEstimator estimator;
    if (estimated())
        estimator.setVoteData(vote);
    for (qint32 single = 0; single < graded.count(); ++single) {
        const int grade = graded.gradeCode(single);
        if (grade > grades)
            continue;
        WinningSingle row{.number = single + 1, .grade = grade};
        for (int match = 0; match < LotteryRules::MatchCount; ++match)
            row.marks[std::size_t(match)] = graded.mark(single, match);
        row.prize = estimated() ? estimateOf(estimator, row) : std::optional<Money>(m_result.prize[std::size_t(grade)]);
        if (estimated() && row.prize)
            m_total += *row.prize;
        m_rows.append(row);
    }
    // What the list won, as the confirmed prize table sums it.
    if (!estimated())
        m_total = Winnings::total(m_result, countsByGrade(), grades);
}

GradeCounts WinningSingles::countsByGrade() const
{
    GradeCounts counts{};
    for (const WinningSingle &row : m_rows)
        ++counts[std::size_t(row.grade - 1)];
    return counts;
}

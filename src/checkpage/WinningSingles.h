#pragma once

#include "evaluation/EvaluationTables.h"
#include "lottery/LotteryRules.h"
#include "rounddata/RoundData.h"
#include "support/Money.h"

#include <QList>
#include <QtGlobal>

#include <array>
#include <optional>

class CheckPageController;
class ResultGrader;

// One winning single of the list: where it stands, its marks, its grade and
// what it is paid.
struct WinningSingle
{
    qint32 number = 0;   // its position in the list, from 1
    std::array<quint8, LotteryRules::MatchCount> marks{};
    int grade = 0;       // 1 and up
    // The confirmed prize of its grade or, without a result, the estimate;
    // none when there is neither (no vote data, or a grade below the third).
    std::optional<Money> prize{};
};

// The winning singles of the check page: the singles as it graded them last
// (what is revealed or assumed there) whose grade the round pays, in list
// order, each with the result's prize for its grade or, while the round
// has no result, the estimate from the vote rates. A cancelled round pays
// no grade: its purchase is refunded.
class WinningSingles
{
public:
    WinningSingles() = default;
    // The check page as it stands; vote: the round's vote status, for the
    // estimates. fileLines: the list's positions are the lines of its file.
    WinningSingles(const CheckPageController &page, const VoteData &vote, bool fileLines);
    WinningSingles(const ResultGrader &graded, qint32 roundNumber, const ResultData &result, const VoteData &vote,
                   bool fileLines);

    const QList<WinningSingle> &rows() const { return m_rows; }
    qint32 roundNumber() const { return m_roundNumber; }
    const ResultData &result() const { return m_result; }
    // The round has no result: the prizes are estimates.
    bool estimated() const { return m_result.roundNumber <= 0; }
    bool cancelledRound() const { return !estimated() && m_result.Cancelled; }
    bool positionsAreFileLines() const { return m_fileLines; }
    // The prizes of the rows summed (those with one).
    Money total() const { return m_total; }

private:
    void addWinners(const ResultGrader &graded, const VoteData &vote);
    GradeCounts countsByGrade() const;

    QList<WinningSingle> m_rows;
    qint32 m_roundNumber = 0;
    ResultData m_result;
    bool m_fileLines = true;
    Money m_total;
};

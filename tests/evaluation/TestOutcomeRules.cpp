#include "evaluation/OutcomeState.h"
#include "evaluation/Winnings.h"
#include "lottery/LotteryRules.h"

#include <QTest>

// The rules the check page and the 収支履歴 share: which outcomes the
// result marks official, and what a list won.
class TestOutcomeRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void officialOutcomesAndCancelledMatches();
    void winningsOverTheGradesTheRoundHas_data();
    void winningsOverTheGradesTheRoundHas();
};

namespace {

ResultData resultWithPrizes(qint32 roundNumber)
{
    ResultData result;
    result.roundNumber = roundNumber;
    for (int grade = 1; grade <= RoundData::GradeCount; ++grade)
        result.prize[std::size_t(grade)] = Money::fromWhole(1000 * grade);
    return result;
}

} // namespace

void TestOutcomeRules::officialOutcomesAndCancelledMatches()
{
    ResultData result;
    for (int match = 1; match <= RoundData::MatchCount; ++match)
        result.game[std::size_t(match)].Outcome = quint8(match % 3);
    result.game[4].Outcome = ResultGame::OutcomeCancelled;
    GameStateTable table{};
    table[13][0] = OutcomeState::Assumed;   // beyond the matches marked: kept

    OutcomeState::markOfficial(table, result, 13);
    QCOMPARE(table[0], (std::array<qint32, 3>{0, OutcomeState::Official, 0}));
    QCOMPARE(table[2], (std::array<qint32, 3>{OutcomeState::Official, 0, 0}));
    QCOMPARE(table[3], (std::array<qint32, 3>{OutcomeState::Cancelled, OutcomeState::Cancelled, OutcomeState::Cancelled}));
    QCOMPARE(table[13], (std::array<qint32, 3>{OutcomeState::Assumed, 0, 0}));
    OutcomeState::markOfficial(table, result);
    QCOMPARE(table[13], (std::array<qint32, 3>{OutcomeState::Assumed, 0, OutcomeState::Official}));
}

void TestOutcomeRules::winningsOverTheGradesTheRoundHas_data()
{
    QTest::addColumn<int>("grades");
    QTest::addColumn<qint64>("total");
    // One winning single per grade: 1,000 + 2,000 + … for the grades counted.
    QTest::newRow("4 grades") << 4 << qint64(10000);
    QTest::newRow("5 grades") << 5 << qint64(15000);
    QTest::newRow("6 grades") << 6 << qint64(21000);
}

void TestOutcomeRules::winningsOverTheGradesTheRoundHas()
{
    QFETCH(int, grades);
    const ResultData result = resultWithPrizes(1478);
    GradeCounts counts{};
    counts.fill(1);
    QCOMPARE(Winnings::ofGrade(result, counts, 3), Money::fromWhole(3000));
    counts[2] = 4;
    QCOMPARE(Winnings::ofGrade(result, counts, 3), Money::fromWhole(12000));
    counts[2] = 1;
    QFETCH(qint64, total);
    QCOMPARE(Winnings::total(result, counts, grades), Money::fromWhole(total));
}

QTEST_GUILESS_MAIN(TestOutcomeRules)
#include "TestOutcomeRules.moc"

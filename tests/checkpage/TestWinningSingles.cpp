#include "ResultPage.h"
#include "checkpage/PayoutPeriod.h"
#include "checkpage/WinningSingles.h"
#include "checkpage/WinningSinglesTable.h"
#include "checkpage/WinningSinglesText.h"
#include "common/HistoryFixtures.h"
#include "common/RecordingSurface.h"
#include "common/RecordingUi.h"
#include "common/TestAppFolder.h"
#include "common/TestFiles.h"
#include "evaluation/Winnings.h"
#include "support/DisplayScale.h"
#include "support/WinColor.h"

#include <QTest>

using HistoryFixtures::missing;
using HistoryFixtures::prizeOf;

// 当せんシングル一覧 without a window: which singles of the check page win,
// with what, the payout period seen from a given day, and the texts saved
// and copied.
namespace {

// 1,0,2,1,0,2,2,1,0,1,2,0,1,0
const QString outcomes = Outcomes1478;

std::vector<qint32> codesOf(const QStringList &marks)
{
    std::vector<qint32> codes;
    for (const QString &single : marks)
        codes.push_back(singleOf(single));
    return codes;
}

// A line of the texts: the cells before the marks, the marks, the cells after.
QString lineOf(const QString &first, const QString &marks, const QStringList &last, QChar separator)
{
    QStringList cells{first};
    for (const QChar mark : marks)
        cells.append(QString(mark));
    return (cells + last).join(separator);
}

} // namespace

class TestWinningSingles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void winnersAsTheCheckPageGradedThem_data();
    void winnersAsTheCheckPageGradedThem();
    void withoutAResultThePrizesAreEstimates();
    void aCancelledRoundPaysNoGrade();
    void numbersAfterASortAreSaidToBe_data();
    void numbersAfterASortAreSaidToBe();
    void payoutPeriodSeenFromADay_data();
    void payoutPeriodSeenFromADay();
    void csvFileByteForByte();
    void tableShowsTheRowsAndTheTotal();

private:
    TestAppFolder *m_app = nullptr;
    RecordingUi m_ui;
};

void TestWinningSingles::init()
{
    DisplayScale::setDpiSource([] { return DisplayScale::Dpi{96, 96}; });
    m_app = new TestAppFolder(TestAppFolder::SysData::Empty);
}

void TestWinningSingles::cleanup()
{
    delete m_app;
    m_app = nullptr;
    DisplayScale::setDpiSource({});
}

void TestWinningSingles::winnersAsTheCheckPageGradedThem_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("resultOutcomes");
    QTest::addColumn<QStringList>("singles");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("grades");
    const QStringList several{outcomes, missing(outcomes, 1), missing(outcomes, 6), missing(outcomes, 5), outcomes};
    QTest::newRow("several grades") << 1478 << outcomes << several << QList<int>{1, 2, 4, 5} << QList<int>{1, 2, 6, 1};
    QTest::newRow("none") << 1478 << outcomes << QStringList{missing(outcomes, 6), missing(outcomes, 14)} << QList<int>{}
                          << QList<int>{};
    // Match 1 cancelled: every mark hits it.
    QString cancelled = outcomes;
    cancelled[0] = u'3';
    QTest::newRow("cancelled match") << 1478 << cancelled << QStringList{missing(outcomes, 1), missing(outcomes, 2)}
                                     << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("round 434 pays four grades") << 434 << outcomes
                                                << QStringList{missing(outcomes, 4), missing(outcomes, 3)}
                                                << QList<int>{2} << QList<int>{4};
}

void TestWinningSingles::winnersAsTheCheckPageGradedThem()
{
    QFETCH(int, round);
    QFETCH(QString, resultOutcomes);
    QFETCH(QStringList, singles);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, grades);
    const ResultData result = HistoryFixtures::result(round, resultOutcomes);
    ResultPage page;
    page.result.setResultData(round, {}, result, true);
    page.setSingles(codesOf(singles));
    const WinningSingles winners(page.result, VoteData(), true);
    QVERIFY(!winners.estimated());
    QList<int> shownNumbers, shownGrades;
    for (const WinningSingle &single : winners.rows()) {
        shownNumbers.append(single.number);
        shownGrades.append(single.grade);
        QCOMPARE(single.prize, std::optional<Money>(prizeOf(single.grade)));
        QString marks;
        for (const quint8 mark : single.marks)
            marks += QChar(u'0' + mark);
        QCOMPARE(marks, singles[single.number - 1]);
    }
    QCOMPARE(shownNumbers, numbers);
    QCOMPARE(shownGrades, grades);
    // What the confirmed prize table sums for the same grading.
    QCOMPARE(winners.total(), Winnings::total(result, page.result.counts(), LotteryRules::getMaxGrade(round)));
    QVERIFY(m_ui.boxes().isEmpty());
}

// Assumed outcomes of every match: the official-less grading; grades 1 and
// 2 get the estimates of an even vote, grade 4 none.
void TestWinningSingles::withoutAResultThePrizesAreEstimates()
{
    ResultPage page;
    page.result.setResultData(1478, {}, ResultData(), false);
    page.setSingles(codesOf({outcomes, missing(outcomes, 1), missing(outcomes, 3)}));
    for (int match = 1; match <= LotteryRules::MatchCount; ++match)
        page.clickSelector(match, outcomes[match - 1].digitValue());
    VoteData vote;
    vote.roundNumber = 1478;   // no votes counted: a third for every outcome
    const WinningSingles winners(page.result, vote, true);
    QVERIFY(winners.estimated());
    QCOMPARE(winners.rows().size(), 3);
    const qint64 grade1 = 39LL * 4782969;      // the grade-1 slice times 3^14
    const qint64 grade2 = 5LL * 4782969 / 28;  // the grade-2 slice over 14 ways of one miss of 2/3
    QCOMPARE(winners.rows()[0].prize, std::optional<Money>(Money::fromWhole(grade1)));
    QCOMPARE(winners.rows()[1].prize, std::optional<Money>(Money::fromWhole(grade2)));
    QCOMPARE(winners.rows()[2].grade, 4);
    QVERIFY(!winners.rows()[2].prize);
    QCOMPARE(winners.total(), Money::fromWhole(grade1 + grade2));

    const QString expected = TestFiles::crlfLines({
        lineOf(QStringLiteral("番号"), QStringLiteral("123456789"), {}, u'\t')
            + QStringLiteral("\t10\t11\t12\t13\t14\t等級\t当せん金(推定)"),
        lineOf(QStringLiteral("1"), outcomes, {QStringLiteral("1等"), QString::number(grade1)}, u'\t'),
        lineOf(QStringLiteral("2"), missing(outcomes, 1), {QStringLiteral("2等"), QString::number(grade2)}, u'\t'),
        lineOf(QStringLiteral("3"), missing(outcomes, 3), {QStringLiteral("4等"), QString()}, u'\t'),
        QStringLiteral("合計") + QString(LotteryRules::MatchCount + 1, u'\t') + QStringLiteral("3口\t")
            + QString::number(grade1 + grade2),
    });
    QCOMPARE(WinningSinglesText::clipboardText(winners), expected);
}

void TestWinningSingles::aCancelledRoundPaysNoGrade()
{
    ResultPage page;
    page.result.setResultData(1478, {}, HistoryFixtures::cancelledRound(1478), true);
    page.setSingles(codesOf({outcomes}));
    const WinningSingles winners(page.result, VoteData(), true);
    QVERIFY(winners.cancelledRound());
    QVERIFY(winners.rows().isEmpty());
    QCOMPARE(winners.total(), Money());
}

void TestWinningSingles::numbersAfterASortAreSaidToBe_data()
{
    QTest::addColumn<bool>("fileLines");
    QTest::addColumn<QString>("heading");
    QTest::newRow("lines of the file") << true << "番号";
    QTest::newRow("reordered since") << false << "並び替え後の番号";
}

// The numbers are the positions in the list either way; the heading says
// whether they are still the file's lines.
void TestWinningSingles::numbersAfterASortAreSaidToBe()
{
    QFETCH(bool, fileLines);
    ResultPage page;
    page.result.setResultData(1478, {}, HistoryFixtures::result(1478, outcomes), true);
    page.setSingles(codesOf({missing(outcomes, 9), outcomes}));
    const WinningSingles winners(page.result, VoteData(), fileLines);
    QTEST(WinningSinglesText::headings(winners).first(), "heading");
    QCOMPARE(winners.rows().size(), 1);
    QCOMPARE(winners.rows()[0].number, 2);
}

void TestWinningSingles::payoutPeriodSeenFromADay_data()
{
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("daysLeft");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<QString>("text");
    // The fixtures' result pays from 2025/01/14 to 2026/01/13.
    const QString period = QStringLiteral("払戻期間：2025/01/14 ～ 2026/01/13");
    QTest::newRow("first day") << true << QDate(2025, 1, 14) << 364 << false << false
                               << period + QStringLiteral("（残り 364 日）");
    QTest::newRow("30 days left") << true << QDate(2025, 12, 14) << 30 << false << false
                                  << period + QStringLiteral("（残り 30 日）");
    QTest::newRow("29 days left") << true << QDate(2025, 12, 15) << 29 << true << false
                                  << period + QStringLiteral("（残り 29 日）");
    QTest::newRow("the deadline") << true << QDate(2026, 1, 13) << 0 << true << false
                                  << period + QStringLiteral("（残り 0 日）");
    QTest::newRow("the day after") << true << QDate(2026, 1, 14) << -1 << true << true
                                   << period + QStringLiteral("（期限切れ）");
    QTest::newRow("no result") << false << QDate(2026, 1, 14) << 0 << false << false << "払戻期間：－";
}

void TestWinningSingles::payoutPeriodSeenFromADay()
{
    QFETCH(bool, withResult);
    QFETCH(QDate, today);
    const PayoutPeriod period(withResult ? HistoryFixtures::result(1478, outcomes) : ResultData(), today);
    QCOMPARE(period.known(), withResult);
    QTEST(period.daysLeft(), "daysLeft");
    QTEST(period.warning(), "warning");
    QTEST(period.expired(), "expired");
    QTEST(period.text(), "text");
}

void TestWinningSingles::csvFileByteForByte()
{
    const ResultData result = HistoryFixtures::result(1478, outcomes);
    ResultPage page;
    page.result.setResultData(1478, {}, result, true);
    page.setSingles(codesOf({missing(outcomes, 6), outcomes, missing(outcomes, 2)}));
    const WinningSingles winners(page.result, VoteData(), true);
    const QString path = m_app->filePath(QStringLiteral("Out/当せん.csv"));
    QVERIFY(WinningSinglesText::saveCsv(path, winners, PayoutPeriod(result, QDate(2025, 6, 1))));
    const QString expected = TestFiles::crlfLines({
        "番号,1,2,3,4,5,6,7,8,9,10,11,12,13,14,等級,当せん金",
        "2,1,0,2,1,0,2,2,1,0,1,2,0,1,0,1等,100000000",
        "3,2,1,2,1,0,2,2,1,0,1,2,0,1,0,3等,1000000",
        "合計,,,,,,,,,,,,,,,2口,101000000",
        "払戻開始日,2025/01/14",
        "払戻期限,2026/01/13",
    });
    QCOMPARE(m_app->readFile(QStringLiteral("Out/当せん.csv")), TestFiles::sjis(expected));
    QVERIFY(m_ui.boxes().isEmpty());
}

void TestWinningSingles::tableShowsTheRowsAndTheTotal()
{
    ResultPage page;
    page.result.setResultData(1478, {}, HistoryFixtures::result(1478, outcomes), true);
    page.setSingles(codesOf({missing(outcomes, 1), missing(outcomes, 9), outcomes}));
    WinningSinglesTable table;
    RecordingSurface surface;
    const ViewAttachment attached = table.attach(&surface);
    table.setWinners(WinningSingles(page.result, VoteData(), false));
    const CellGrid &grid = table.grid();
    QCOMPARE(grid.rows(), 1 + 2 + 1);
    QCOMPARE(grid.cols(), 1 + LotteryRules::MatchCount + 2);
    QCOMPARE(grid.caption(1, 1), QStringLiteral("並び替え後の番号"));
    QCOMPARE(grid.caption(grid.cols(), 1), QStringLiteral("当せん金"));
    QCOMPARE(grid.caption(1, 3), QStringLiteral("3"));
    QCOMPARE(grid.caption(2, 2), QStringLiteral("2"));   // match 1 missed: 1 became 2
    QCOMPARE(grid.caption(grid.cols() - 1, 2), QStringLiteral("2等"));
    QCOMPARE(grid.caption(grid.cols(), 2), QStringLiteral("10,000,000 "));
    QCOMPARE(grid.foreColor(grid.cols(), 2), WinColor::Blue);
    QCOMPARE(grid.caption(1, 4), QStringLiteral("合計"));
    QCOMPARE(grid.caption(grid.cols() - 1, 4), QStringLiteral("2口"));
    QCOMPARE(grid.caption(grid.cols(), 4), QStringLiteral("110,000,000 "));
    QCOMPARE(grid.backColor(1, 4), WinColor::ButtonFace);
    QCOMPARE(surface.size().width(), grid.layoutWidth());
}

QTEST_MAIN(TestWinningSingles)
#include "TestWinningSingles.moc"

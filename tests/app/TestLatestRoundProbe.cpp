#include "app/LatestRoundProbe.h"
#include "app/LatestRoundSearch.h"
#include "app/MainDocument.h"
#include "common/AwaitDone.h"
#include "common/OfficialSite.h"

#include <QTest>
#include <QTimer>

#include <memory>

// 最新回を確認 against the stand-in site, whose designated matches are
// published from 1487 to 1498 and not after.
namespace {

const QString title = QStringLiteral(" 開催情報");

QString scheduleFile(int round)
{
    return QStringLiteral("SysData/BIG_Schedule/big_schedule_%1.xml").arg(round);
}

QStringList scheduleAddresses(int first, int last)
{
    QStringList addresses;
    for (int round = first; round <= last; ++round)
        addresses << OfficialSite::scheduleAddress(round);
    return addresses;
}

// The document with the round box at round (-1: empty) and a probe that
// does not pause unless told.
struct Bed
{
    explicit Bed(qint32 round)
    {
        document.load();
        document.roundSelection().setRoundText(round < 0 ? QString() : QString::number(round));
        probe.pause().setInterval(0);
    }
    bool run() { return awaitDone([this](Completion done) { probe.start(std::move(done)); }); }

    DownloadTestBed net;
    MainDocument document;
    LatestRoundProbe probe{document};
};

} // namespace

class TestLatestRoundProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchOrder_data();
    void searchOrder();
    void selectsTheLastPublishedRound_data();
    void selectsTheLastPublishedRound();
    void nothingNewerSaysSo_data();
    void nothingNewerSaysSo();
    void requestsAreSpacedAsSet();
    void theProgramWaitsASecond();
    void offlineShowsOneBoxAndKeepsTheRound();
    void stopEndsAfterTheCurrentRequest();
    void stopDuringThePauseEndsAtOnce();
    void nothingHeldStartsFromRoundOne_data();
    void nothingHeldStartsFromRoundOne();
};

// Rounds up to `published` are published; what is asked, in order.
void TestLatestRoundProbe::searchOrder_data()
{
    QTest::addColumn<qint32>("known");
    QTest::addColumn<qint32>("published");
    QTest::addColumn<QList<qint32>>("asked");
    QTest::addColumn<qint32>("latest");
    QTest::newRow("rounds after the known one") << 1491 << 1498 << QList<qint32>{1492, 1493, 1494, 1495, 1496, 1497, 1498, 1499} << 1498;
    QTest::newRow("known is the latest") << 1498 << 1498 << QList<qint32>{1499} << 0;
    QTest::newRow("known is beyond the published") << 1600 << 1498 << QList<qint32>{1601} << 0;
    QTest::newRow("none known: doubling, then halving") << 0 << 13 << QList<qint32>{1, 2, 4, 8, 16, 12, 14, 13} << 13;
    QTest::newRow("none known, a power of two") << -1 << 8 << QList<qint32>{1, 2, 4, 8, 16, 12, 10, 9} << 8;
    QTest::newRow("none known, none published") << 0 << 0 << QList<qint32>{1} << 0;
    QTest::newRow("none known, all published") << 0 << 9999
                                              << QList<qint32>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 9999}
                                              << 9999;
    QTest::newRow("known at the box's end") << 9999 << 9999 << QList<qint32>{} << 0;
}

void TestLatestRoundProbe::searchOrder()
{
    QFETCH(qint32, known);
    QFETCH(qint32, published);
    LatestRoundSearch search(known);
    QList<qint32> asked;
    while (search.next() > 0 && asked.size() < 100) {
        asked << search.next();
        search.tell(search.next() <= published);
    }
    QTEST(asked, "asked");
    QTEST(search.latest(), "latest");
}

// The run starts after the highest of the round box, the round files and
// the singles files.
void TestLatestRoundProbe::selectsTheLastPublishedRound_data()
{
    QTest::addColumn<qint32>("boxRound");
    QTest::addColumn<QString>("heldFile");
    QTest::addColumn<int>("firstAsked");
    QTest::newRow("after the round box") << 1487 << QString() << 1488;
    QTest::newRow("the stand-in's rounds from 1481") << 1481 << QString() << 1482;
    QTest::newRow("after a held round file") << 1478 << QStringLiteral("SysData/BIG_Result/big_result_1492.xml") << 1493;
    QTest::newRow("after a singles file") << 1489 << QStringLiteral("UserData/QUDO/A-1495.csv") << 1496;
    QTest::newRow("the box above the files") << 1497 << QStringLiteral("UserData/QUDO/A-1491.csv") << 1498;
}

void TestLatestRoundProbe::selectsTheLastPublishedRound()
{
    QFETCH(qint32, boxRound);
    QFETCH(QString, heldFile);
    QFETCH(int, firstAsked);
    Bed bed(boxRound);
    if (!heldFile.isEmpty())
        bed.net.app.writeFile(heldFile, "held");
    QVERIFY(bed.run());
    QCOMPARE(bed.document.roundNumber(), 1498);
    QCOMPARE(bed.document.roundSelection().roundText(), QStringLiteral("1498"));
    QCOMPARE(bed.document.schedule().roundNumber, 1498);
    QCOMPARE(bed.net.site.requestOrder(), scheduleAddresses(firstAsked, 1499));
    QVERIFY(bed.net.app.exists(scheduleFile(1498)));
    QVERIFY(bed.net.ui.boxes().isEmpty());
    QCOMPARE(bed.net.ui.connectionLogShows(), 0);
    QCOMPARE(bed.net.ui.progressShows(), 1);
    QVERIFY(!bed.net.ui.progressShown());
    QVERIFY(bed.net.ui.progressMessages().contains(QStringLiteral("第1498回 開催情報を確認中")));
    QVERIFY(!bed.document.busy());
}

void TestLatestRoundProbe::nothingNewerSaysSo_data()
{
    QTest::addColumn<qint32>("boxRound");
    QTest::addColumn<QString>("text");
    QTest::newRow("the latest already") << 1498 << QStringLiteral("第1498回より後の開催回は発表されていません。");
    QTest::newRow("nothing published at all") << -1 << QStringLiteral("発表されている開催回はありません。");
}

void TestLatestRoundProbe::nothingNewerSaysSo()
{
    QFETCH(qint32, boxRound);
    QFETCH(QString, text);
    Bed bed(boxRound);
    QVERIFY(!bed.run());
    QCOMPARE(boxLines(bed.net.ui), QStringList{boxLine(Ui::Icon::Information, title, text)});
    QCOMPARE(bed.document.roundSelection().roundText(), boxRound < 0 ? QString() : QString::number(boxRound));
    QCOMPARE(bed.net.site.requests(), 1);
}

void TestLatestRoundProbe::requestsAreSpacedAsSet()
{
    Bed bed(1495);
    bed.probe.pause().setInterval(150);
    QVERIFY(bed.run());
    QCOMPARE(bed.net.site.requestOrder(), scheduleAddresses(1496, 1499));
    QVERIFY2(bed.net.site.shortestPauseBetweenRequests() >= 150,
             qPrintable(QString::number(bed.net.site.shortestPauseBetweenRequests())));
}

void TestLatestRoundProbe::theProgramWaitsASecond()
{
    Bed bed(1487);
    QVERIFY(LatestRoundProbe(bed.document).pause().interval() >= 1000);
    QVERIFY(RequestPause::DefaultInterval >= 1000);
}

void TestLatestRoundProbe::offlineShowsOneBoxAndKeepsTheRound()
{
    Bed bed(1487);
    OfficialSite::pointSettingsAtDeadServer();
    QVERIFY(!bed.run());
    QCOMPARE(boxLines(bed.net.ui), QStringList{failureBox(QStringLiteral("開催情報"), QStringLiteral("接続できません"))});
    QCOMPARE(bed.document.roundNumber(), 1487);
    QVERIFY(!bed.net.app.exists(scheduleFile(1488)));
    QVERIFY(!bed.net.ui.progressShown());
    QVERIFY(!bed.document.busy());
}

// 中止 pressed as the request for 1490 starts: that request ends, and the
// round it found is selected.
void TestLatestRoundProbe::stopEndsAfterTheCurrentRequest()
{
    Bed bed(1487);
    bed.net.ui.onProgressMessage = [&bed](const QString &message) {
        if (message.startsWith(QStringLiteral("第1490回")))
            bed.net.ui.pressProgressStop();
    };
    QVERIFY(bed.run());
    QCOMPARE(bed.net.site.requestOrder(), scheduleAddresses(1488, 1490));
    QCOMPARE(bed.document.roundNumber(), 1490);
    QVERIFY(bed.net.ui.boxes().isEmpty());
    QVERIFY(!bed.net.ui.progressShown());
}

// 中止 while the run waits between two requests (an hour here): it ends
// then, with what it found.
void TestLatestRoundProbe::stopDuringThePauseEndsAtOnce()
{
    Bed bed(1487);
    bed.probe.pause().setInterval(3600 * 1000);
    QTimer user;
    user.setInterval(1);
    connect(&user, &QTimer::timeout, this, [&bed] {
        if (bed.probe.pause().waiting())
            bed.net.ui.pressProgressStop();
    });
    user.start();
    QVERIFY(bed.run());
    QCOMPARE(bed.net.site.requestOrder(), scheduleAddresses(1488, 1488));
    QCOMPARE(bed.document.roundNumber(), 1488);
    QVERIFY(bed.net.ui.boxes().isEmpty());
}

// With nothing held and the round box empty, or at a first start's 第1回,
// the run doubles from round 1 and halves back: 1, 2, 4, 8, 16, 12, 10, 11
// for rounds 1 to 10.
void TestLatestRoundProbe::nothingHeldStartsFromRoundOne_data()
{
    QTest::addColumn<qint32>("boxRound");
    QTest::newRow("empty box") << -1;
    QTest::newRow("first start's round 1") << 1;
}

void TestLatestRoundProbe::nothingHeldStartsFromRoundOne()
{
    QFETCH(qint32, boxRound);
    Bed bed(boxRound);
    for (int round = 1; round <= 10; ++round)
        bed.net.site.publishSchedule(round);
    QVERIFY(bed.run());
    QCOMPARE(bed.document.roundNumber(), 10);
    QStringList asked;
    for (const int round : {1, 2, 4, 8, 16, 12, 10, 11})
        asked << OfficialSite::scheduleAddress(round);
    QCOMPARE(bed.net.site.requestOrder(), asked);
    QVERIFY(bed.net.ui.boxes().isEmpty());
}

QTEST_GUILESS_MAIN(TestLatestRoundProbe)
#include "TestLatestRoundProbe.moc"

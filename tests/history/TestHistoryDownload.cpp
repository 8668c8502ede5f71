#include "common/AwaitDone.h"
#include "common/OfficialSite.h"
#include "common/TestFiles.h"
#include "common/TickCounter.h"
#include "history/HistoryDownload.h"
#include "history/HistoryResults.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

// The download of many rounds' results against the stand-in site: one box
// at the end, the progress window with its 中止, a round that is not
// published, a page that does not read and a server that stops answering.
namespace {

QString resultFile(int round)
{
    return QStringLiteral("SysData/BIG_Result/big_result_%1.xml").arg(round);
}

// The run to its end, with the box; its summary.
HistoryDownload::Summary run(HistoryDownload &download, const QList<qint32> &rounds)
{
    awaitDone([&](Completion done) { download.run(rounds, std::move(done)); });
    return download.summary();
}

HistoryDownload::Summary quickRun(const QList<qint32> &rounds)
{
    HistoryDownload download;
    download.setInterval(0);
    return run(download, rounds);
}

} // namespace

class TestHistoryDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void everyRoundInOneGoWithOneBox();
    void serverThatStopsAnsweringHalfWay();
    void deadServerFromTheStart();
    void stopEndsAfterTheCurrentRound();
    void stopDuringThePauseEndsAtOnce();
    void aSecondBetweenTwoRequests();
    void windowThreadRunsOnDuringThePause();
    void theStandInSiteHasASeason();
    void nothingToDownload();
    void aDamagedResultFileIsReplacedWithoutABox();

private:
    std::unique_ptr<DownloadTestBed> m_bed;
};

void TestHistoryDownload::init()
{
    m_bed = std::make_unique<DownloadTestBed>();
    QVERIFY(m_bed->site.isListening());
}

void TestHistoryDownload::cleanup()
{
    m_bed.reset();
}

void TestHistoryDownload::everyRoundInOneGoWithOneBox()
{
    const HistoryDownload::Summary summary = quickRun({1476, 1477, 1478, 1490});
    QCOMPARE(summary.downloaded, 2);
    QCOMPARE(summary.failed, 1);        // 1477: the prize block ends early
    QCOMPARE(summary.unpublished, 1);   // 1490: the site has nothing yet
    QVERIFY(!summary.stopped && !summary.unreachable);
    QCOMPARE(boxLines(m_bed->ui),
             QStringList{boxLine(Ui::Icon::Information, QStringLiteral(" くじ結果"), HistoryDownload::summaryText(summary))});
    QVERIFY(HistoryDownload::summaryText(summary).contains(QStringLiteral("ダウンロードした開催回：2")));
    for (const int round : {1476, 1478})
        QVERIFY(HistoryResults::hasReadableFile(round));
    for (const int round : {1477, 1490})
        QVERIFY(!m_bed->app.exists(resultFile(round)));
    for (const int round : {1476, 1477, 1478, 1490})
        QCOMPARE(m_bed->site.requestsFor(OfficialSite::resultAddress(round)), 1);
    QCOMPARE(m_bed->ui.progressShows(), 1);
    QVERIFY(m_bed->ui.progressMessages().contains(QStringLiteral("第1477回 くじ結果をダウンロード中")));
    QCOMPARE(m_bed->ui.connectionLogShows(), 0);
    QVERIFY(!m_bed->ui.progressShown());
}

void TestHistoryDownload::serverThatStopsAnsweringHalfWay()
{
    LoopbackHttpServer::Response cut;
    cut.body = OfficialSite::page(QStringLiteral("result_1478_with_other_products.html"));
    cut.delivery = LoopbackHttpServer::Response::Delivery::CutAndClose;
    cut.cutAfter = 100;
    for (const int round : {1479, 1480, 1481})
        m_bed->site.serve(OfficialSite::resultAddress(round), cut);
    const HistoryDownload::Summary summary = quickRun({1478, 1479, 1480, 1481});
    QCOMPARE(summary.downloaded, 1);
    QCOMPARE(summary.failed, 2);
    QVERIFY(summary.unreachable);
    QCOMPARE(m_bed->site.requestsFor(OfficialSite::resultAddress(1481)), 0);
    QVERIFY(HistoryResults::hasReadableFile(1478));
    QCOMPARE(boxLines(m_bed->ui),
             QStringList{boxLine(Ui::Icon::Warning, QStringLiteral(" くじ結果"), HistoryDownload::summaryText(summary))});
    // Under the failure text, why the last round failed.
    QVERIFY2(m_bed->ui.boxes()[0].text.startsWith(
                 QStringLiteral("インターネットよりダウンロードに失敗しました。\r\n"
                                "サーバーに接続できないため、残りの開催回は取得していません。\r\n途中で切れました\r\n\r\n")),
             qPrintable(m_bed->ui.boxes()[0].text));
}

void TestHistoryDownload::deadServerFromTheStart()
{
    OfficialSite::pointSettingsAtDeadServer();
    const HistoryDownload::Summary summary = quickRun({1476, 1477, 1478, 1479, 1480});
    QVERIFY(summary.unreachable);
    QCOMPARE(summary.failed, HistoryDownload::FailuresOfDeadServer);
    QCOMPARE(m_bed->ui.boxes().size(), 1);
    QCOMPARE(m_bed->ui.boxes()[0].icon, Ui::Icon::Warning);
    QVERIFY2(m_bed->ui.boxes()[0].text.startsWith(
                 QStringLiteral("インターネットよりダウンロードに失敗しました。\r\n"
                                "サーバーに接続できないため、残りの開催回は取得していません。\r\n接続できません\r\n\r\n")),
             qPrintable(m_bed->ui.boxes()[0].text));
}

void TestHistoryDownload::stopEndsAfterTheCurrentRound()
{
    // The user presses 中止 while the first round is being fetched.
    QTimer user;
    user.setInterval(1);
    connect(&user, &QTimer::timeout, this, [this] {
        if (m_bed->ui.progressStoppable() && m_bed->site.requests() > 0)
            m_bed->ui.pressProgressStop();
    });
    user.start();
    HistoryDownload download;
    download.setInterval(50);
    const HistoryDownload::Summary summary = run(download, {1476, 1478, 421});
    QVERIFY(summary.stopped);
    QCOMPARE(summary.downloaded, 1);
    QCOMPARE(m_bed->site.requests(), 1);
    QVERIFY(HistoryResults::hasReadableFile(1476));
    QCOMPARE(m_bed->ui.boxes().size(), 1);
    QVERIFY(m_bed->ui.boxes()[0].text.startsWith(QStringLiteral("くじ結果の一括ダウンロードを中止しました。")));
}

// 中止 while the run waits between two rounds: it ends then, not when the
// pause would have ended (an hour here).
void TestHistoryDownload::stopDuringThePauseEndsAtOnce()
{
    HistoryDownload download;
    download.setInterval(3600 * 1000);
    QTimer user;
    user.setInterval(1);
    connect(&user, &QTimer::timeout, this, [this] {
        if (m_bed->ui.progressStoppable() && m_bed->ui.progressValues().contains(1))
            m_bed->ui.pressProgressStop();
    });
    user.start();
    QVERIFY(awaitDone([&](Completion done) { download.run({1476, 1478}, std::move(done)); }, 60000));
    QVERIFY(download.summary().stopped);
    QCOMPARE(download.summary().downloaded, 1);
    QCOMPARE(m_bed->site.requests(), 1);
    QVERIFY(!m_bed->ui.progressShown());
}

void TestHistoryDownload::aSecondBetweenTwoRequests()
{
    HistoryDownload download;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(run(download, {1476, 1478}).downloaded, 2);
    QVERIFY(timer.elapsed() >= 1000);
    QCOMPARE(m_bed->site.requests(), 2);
}

void TestHistoryDownload::windowThreadRunsOnDuringThePause()
{
    HistoryDownload download;
    int ticksBetweenTheRequests = 0;
    TickCounter ticker([&](int) {
        // The first round's transfer and the pause after it.
        if (m_bed->site.requests() == 1)
            ++ticksBetweenTheRequests;
    });
    const TickCounter::End end
        = ticker.runToEnd([&](Completion done) { download.run({1476, 1478}, std::move(done)); }, 120000);
    QCOMPARE(end.insideTheCall, 0);
    QCOMPARE(end.count, 1);
    QCOMPARE(download.summary().downloaded, 2);
    QCOMPARE(ticker.ticksInsideCalls(), 0);
    // The pause alone is a second: hundreds of ticks of a 1 ms timer.
    QVERIFY2(ticksBetweenTheRequests > 300, qPrintable(QString::number(ticksBetweenTheRequests)));
}

void TestHistoryDownload::theStandInSiteHasASeason()
{
    QList<qint32> season;
    for (qint32 round = 1450; round <= 1478; ++round)
        season.append(round);
    const HistoryDownload::Summary summary = quickRun(season);
    QCOMPARE(summary.downloaded, 28);
    QCOMPARE(summary.failed, 1);   // 1477
    QCOMPARE(summary.unpublished, 0);
    HistoryResults results;
    for (const qint32 round : season)
        QCOMPARE(results.of(round).roundNumber, round == 1477 ? 0 : round);
    QVERIFY(results.of(1450).prize[6] > Money());
}

void TestHistoryDownload::nothingToDownload()
{
    QCOMPARE(quickRun({}).downloaded, 0);
    QCOMPARE(boxLines(m_bed->ui), QStringList{boxLine(Ui::Icon::Information, QStringLiteral(" くじ結果"),
                                                       QStringLiteral("くじ結果のない開催回はありません。"))});
    QCOMPARE(m_bed->site.requests(), 0);
    QCOMPARE(m_bed->ui.progressShows(), 0);
}

void TestHistoryDownload::aDamagedResultFileIsReplacedWithoutABox()
{
    m_bed->app.writeFile(resultFile(1478),
                         TestFiles::fixture(QStringLiteral("official/damaged/SysData/BIG_Result/big_result_1478.xml")));
    QVERIFY(!HistoryResults::hasReadableFile(1478));
    QCOMPARE(quickRun({1478}).downloaded, 1);
    QVERIFY(HistoryResults::hasReadableFile(1478));
    QVERIFY(m_bed->app.exists(resultFile(1478) + QStringLiteral(".broken")));
    QCOMPARE(m_bed->ui.boxes().size(), 1);
    QCOMPARE(m_bed->ui.boxes()[0].icon, Ui::Icon::Information);
}

QTEST_GUILESS_MAIN(TestHistoryDownload)
#include "TestHistoryDownload.moc"

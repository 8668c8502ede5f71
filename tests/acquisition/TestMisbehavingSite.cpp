#include "acquisition/BigSettings.h"
#include "acquisition/HttpTransfer.h"
#include "acquisition/TeamNameUpdate.h"
#include "acquisition/ResultWorkflow.h"
#include "acquisition/ScheduleWorkflow.h"
#include "acquisition/VoteWorkflow.h"
#include "acquisition/LoggedDownload.h"
#include "common/AwaitDone.h"
#include "common/OfficialSite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// The ways an overloaded site fails on result day, each against the real HTTP
// client on loopback: the download ends within its limits with one box that
// names the reason, writes nothing, leaves the old file as it was, and the
// next one works. 中止 ends any download without a box.
namespace {

using Response = LoopbackHttpServer::Response;
// Makes the misbehaving answer, given the server's origin.
using Misbehaviour = std::function<Response(const QString &origin)>;
// One download to its end as the program runs it, with its failure box; what
// it ended with.
using Download = std::function<bool()>;

const QString kind = QStringLiteral("開催情報");
const QString versionAddress = QStringLiteral("/download/2021/version.dat");
const QString teamName2 = QStringLiteral("SysData/TeamName2.dat");

// The limits of the rows that test the deadline, far below the program's own
// so that the idle time-out and the deadline can be told apart in seconds.
constexpr qint32 receiveTimeout = 4000;
constexpr qint32 deadline = 2000;
// The limits of everything else: far beyond any stall of a busy machine, so
// that only the server's behaviour ends those downloads.
constexpr qint32 longReceiveTimeout = 30000;
constexpr qint32 longDeadline = 60000;

// The round of the downloads that 中止 stops.
constexpr int stoppedRound = 1478;

// A get operation of a round workflow to its end, then its box as the
// program shows it after a failure.
template<typename Workflow, typename Get>
Download roundDownload(Get get)
{
    return [get] {
        Workflow workflow;
        workflow.initialize();
        const bool read = awaitDone([&](Completion done) { get(workflow, std::move(done)); });
        if (!read)
            workflow.falseDialog(stoppedRound);
        return read;
    };
}

QStringList sysDataFiles(const TestAppFolder &app)
{
    return QDir(app.path() + QStringLiteral("/SysData")).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)
         + QDir(app.path() + QStringLiteral("/SysData/BIG_Schedule")).entryList(QDir::Files, QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(Misbehaviour)
Q_DECLARE_METATYPE(Download)

class TestMisbehavingSite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pageDownloadFailsInTime_data();
    void pageDownloadFailsInTime();
    void teamNameUpdateFailsInTime_data();
    void teamNameUpdateFailsInTime();
    void decompressionBombGivesNothing();
    void stopEndsTheTransferAtOnce();
    void stopEndsEveryDownloadQuietly_data();
    void stopEndsEveryDownloadQuietly();
    void endingTheProgramStopsAndTellsNothing();

private:
    void misbehaviours();
    // Set the limits in the settings the next clients copy.
    static void shortLimits();
    static void longLimits();

    std::unique_ptr<DownloadTestBed> m_bed;
};

void TestMisbehavingSite::init()
{
    m_bed = std::make_unique<DownloadTestBed>();
    QVERIFY(m_bed->site.isListening());
    longLimits();
}

void TestMisbehavingSite::cleanup()
{
    m_bed.reset();
    setBigSettingsDefaults();
}

void TestMisbehavingSite::shortLimits()
{
    bigSettings().receiveTimeout = receiveTimeout;
    bigSettings().transferTimeout = deadline;
}

void TestMisbehavingSite::longLimits()
{
    bigSettings().receiveTimeout = longReceiveTimeout;
    bigSettings().transferTimeout = longDeadline;
}

void TestMisbehavingSite::misbehaviours()
{
    QTest::addColumn<Misbehaviour>("misbehaviour");
    QTest::addColumn<qint64>("atLeast");     // ms: the limit that must end it; 0: it ends by itself
    QTest::addColumn<qint64>("below");       // ms: well before any other limit
    QTest::addColumn<QString>("logLine");    // the reason in the connection log, if one is told
    QTest::addColumn<QString>("reason");     // the last line of the failure box

    const auto fixed = [](const Response &response) { return Misbehaviour([response](const QString &) { return response; }); };
    const QString noAnswer = QStringLiteral("応答がありません");
    const QString cutOff = QStringLiteral("途中で切れました");
    QTest::newRow("one byte at a time, never ending")
        << fixed(LoopbackHttpServer::trickle()) << qint64(deadline) << qint64(30000)
        << QStringLiteral(" 受信が2秒以内に終わらないため中止しました") << noAnswer;
    Response silent;
    silent.delivery = Response::Delivery::NeverAnswer;
    QTest::newRow("accepts and never answers") << fixed(silent) << qint64(deadline) << qint64(30000) << QString()
                                               << noAnswer;
    QTest::newRow("promises 5000 bytes, sends 112, closes")
        << fixed(LoopbackHttpServer::cutShort()) << qint64(0) << qint64(longReceiveTimeout) << QString() << cutOff;
    QTest::newRow("resets half way") << fixed(LoopbackHttpServer::resetHalfWay()) << qint64(0)
                                     << qint64(longReceiveTimeout) << QString() << cutOff;
    QTest::newRow("HTTP 500") << fixed(LoopbackHttpServer::status(500)) << qint64(0) << qint64(longReceiveTimeout)
                              << QStringLiteral(" サーバーの異常のため読み込みません (HTTP 500)")
                              << QStringLiteral("サーバーの異常 (500)");
    QTest::newRow("HTTP 503") << fixed(LoopbackHttpServer::status(503)) << qint64(0) << qint64(longReceiveTimeout)
                              << QStringLiteral(" サーバーの異常のため読み込みません (HTTP 503)")
                              << QStringLiteral("サーバーの異常 (503)");
    QTest::newRow("256 MiB of zeros, deflated") << fixed(LoopbackHttpServer::zeroBomb()) << qint64(0)
                                               << qint64(longReceiveTimeout) << QString()
                                               << QStringLiteral("ページを読み取れません");
}

void TestMisbehavingSite::pageDownloadFailsInTime_data()
{
    misbehaviours();
    const QString address = OfficialSite::scheduleAddress(1478);
    QTest::newRow("redirects to itself forever")
        << Misbehaviour([address](const QString &origin) { return LoopbackHttpServer::redirectTo(origin + address); })
        << qint64(0) << qint64(longReceiveTimeout) << QStringLiteral(" 転送") << QStringLiteral("転送の先にページがありません");
    QTest::newRow("redirects round and round")
        << Misbehaviour([address](const QString &origin) { return LoopbackHttpServer::redirectTo(origin + address + QStringLiteral("&again")); })
        << qint64(0) << qint64(longReceiveTimeout) << QStringLiteral(" 転送") << QStringLiteral("転送の先にページがありません");
    QTest::newRow("redirects to another host")
        << Misbehaviour([address](const QString &origin) {
               return LoopbackHttpServer::redirectTo(QString(origin).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")) + address);
           })
        << qint64(0) << qint64(longReceiveTimeout) << QStringLiteral(" 別のサイトへの転送を断りました：http://localhost:")
        << QStringLiteral("別のサイトへの転送を断りました");
}

void TestMisbehavingSite::pageDownloadFailsInTime()
{
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(qint64, atLeast);
    QFETCH(qint64, below);
    QFETCH(QString, logLine);
    QFETCH(QString, reason);
    const QString address = OfficialSite::scheduleAddress(1478);
    m_bed->site.serve(address, misbehaviour(m_bed->site.origin()));
    m_bed->site.serve(address + QStringLiteral("&again"), LoopbackHttpServer::redirectTo(m_bed->site.origin() + address));
    const QStringList filesBefore = sysDataFiles(m_bed->app);
    if (atLeast > 0)
        shortLimits();
    auto schedule = std::make_unique<ScheduleWorkflow>();
    schedule->initialize();

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!awaitDone([&](Completion done) { schedule->getSchedule(1478, QString(), 3, false, std::move(done)); }));
    const qint64 elapsed = clock.elapsed();
    schedule->falseDialog(1478);
    qInfo("%s: failed after %lld ms", QTest::currentDataTag(), elapsed);
    QVERIFY2(elapsed >= atLeast && elapsed < below, qPrintable(QString::number(elapsed)));

    QCOMPARE(boxLines(m_bed->ui), QStringList{failureBox(kind, reason)});
    QCOMPARE(sysDataFiles(m_bed->app), filesBefore);
    QCOMPARE(m_bed->ui.closedConnectionLogs().size(), 1);
    const QStringList log = m_bed->ui.closedConnectionLogs().first();
    if (!logLine.isEmpty())
        QVERIFY2(std::any_of(log.cbegin(), log.cend(), [&](const QString &line) { return line.startsWith(logLine); }),
                 qPrintable(log.join(u'\n')));
    if (QString(QTest::currentDataTag()) == QLatin1String("redirects to another host"))
        QCOMPARE(m_bed->site.requests(), 1);

    // The program is as usable as before. After a row with the short limits
    // a workflow made anew takes the long ones, so that no stall of the
    // machine can end this download.
    if (atLeast > 0) {
        longLimits();
        schedule = std::make_unique<ScheduleWorkflow>();
        schedule->initialize();
    }
    m_bed->ui.clear();
    QVERIFY(awaitDone([&](Completion done) { schedule->getSchedule(1476, QString(), 3, false, std::move(done)); }));
    QVERIFY(m_bed->ui.boxes().isEmpty());
    QVERIFY(m_bed->app.exists(QStringLiteral("SysData/BIG_Schedule/big_schedule_1476.xml")));
}

void TestMisbehavingSite::teamNameUpdateFailsInTime_data()
{
    misbehaviours();
}

void TestMisbehavingSite::teamNameUpdateFailsInTime()
{
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(qint64, atLeast);
    QFETCH(qint64, below);
    QFETCH(QString, reason);
    m_bed->site.pointUpdateHere();
    m_bed->site.serve(versionAddress, misbehaviour(m_bed->site.origin()));
    if (atLeast > 0)
        shortLimits();
    const QByteArray installed = m_bed->app.readFile(teamName2);
    const QStringList filesBefore = sysDataFiles(m_bed->app);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!downloadTeamName2(false));
    const qint64 elapsed = clock.elapsed();
    qInfo("%s: failed after %lld ms", QTest::currentDataTag(), elapsed);
    QVERIFY2(elapsed >= atLeast && elapsed < below, qPrintable(QString::number(elapsed)));
    QCOMPARE(m_bed->ui.boxes().size(), 1);
    QCOMPARE(m_bed->ui.boxes().first().icon, Ui::Icon::Warning);
    // The update's own lines first, then the reason.
    const QString text = m_bed->ui.boxes().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("インターネットよりダウンロードに失敗しました。\r\n原因："))
                 && text.endsWith(QStringLiteral("\r\n") + reason),
             qPrintable(text));
    QCOMPARE(m_bed->app.readFile(teamName2), installed);
    QCOMPARE(sysDataFiles(m_bed->app), filesBefore);
}

void TestMisbehavingSite::decompressionBombGivesNothing()
{
    // Not even the compressed bytes: they are no page.
    const QString address = QStringLiteral("/bomb");
    m_bed->site.serve(address, LoopbackHttpServer::zeroBomb());
    LoggedDownload inet;
    QVERIFY(!awaitDone([&](Completion done) { inet.getHttpData(m_bed->site.origin() + address, QString(), std::move(done)); }));
    QVERIFY(inet.received().isEmpty());
}

void TestMisbehavingSite::stopEndsTheTransferAtOnce()
{
    // What 中止 in the connection log does, half a second into a page that
    // never ends, under the long limits that init() sets.
    m_bed->site.serve(OfficialSite::scheduleAddress(1478), LoopbackHttpServer::trickle());
    ScheduleWorkflow schedule;
    schedule.initialize();
    QTimer::singleShot(500, [] { HttpTransfer::stopRunning(); });

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!awaitDone([&](Completion done) { schedule.getSchedule(1478, QString(), 3, false, std::move(done)); }));
    QVERIFY(clock.elapsed() < 30000);
    QVERIFY(!HttpTransfer::isRunning());
    schedule.falseDialog(1478);
    QVERIFY(m_bed->ui.boxes().isEmpty());
    QVERIFY(!m_bed->app.exists(QStringLiteral("SysData/BIG_Schedule/big_schedule_1478.xml")));
    QVERIFY(m_bed->ui.closedConnectionLogs().value(0).contains(QStringLiteral(" 中止しました")));

    m_bed->ui.clear();
    QVERIFY(awaitDone([&](Completion done) { schedule.getSchedule(1476, QString(), 3, false, std::move(done)); }));
}

void TestMisbehavingSite::stopEndsEveryDownloadQuietly_data()
{
    QTest::addColumn<QString>("address");   // the page that never ends
    QTest::addColumn<Download>("download");

    // The round's schedule file is there: the vote status needs it, and the
    // workflows go to the site even so.
    QTest::newRow("開催情報") << OfficialSite::scheduleAddress(stoppedRound) << roundDownload<ScheduleWorkflow>(
        [](ScheduleWorkflow &w, Completion done) { w.getSchedule(stoppedRound, QString(), RoundWorkflow::FromSite, false, std::move(done)); });
    QTest::newRow("投票状況") << OfficialSite::voteAddress(stoppedRound) << roundDownload<VoteWorkflow>(
        [](VoteWorkflow &w, Completion done) { w.getVote(stoppedRound, QString(), RoundWorkflow::FromSite, false, heldSchedule(stoppedRound), std::move(done)); });
    QTest::newRow("くじ結果") << OfficialSite::resultAddress(stoppedRound) << roundDownload<ResultWorkflow>(
        [](ResultWorkflow &w, Completion done) { w.getResult(stoppedRound, QString(), RoundWorkflow::FromSite, false, std::move(done)); });
    const Download teamNames = [] { return downloadTeamName2(false); };
    QTest::newRow("海外チーム名: version.dat") << versionAddress << teamNames;
    QTest::newRow("海外チーム名: TeamName2.dat") << QStringLiteral("/download/2021/TeamName2.dat") << teamNames;
}

// 中止 pressed in the connection log once the endless page has begun to come.
void TestMisbehavingSite::stopEndsEveryDownloadQuietly()
{
    QFETCH(QString, address);
    QFETCH(Download, download);
    m_bed->site.pointUpdateHere();
    m_bed->site.serve(address, LoopbackHttpServer::trickle());
    m_bed->app.writeFile(QStringLiteral("SysData/BIG_Schedule/big_schedule_1478.xml"),
                         OfficialSite::expectedFile(QStringLiteral("big_schedule_1478.xml")));
    const QByteArray installed = m_bed->app.readFile(teamName2);
    const QStringList filesBefore = sysDataFiles(m_bed->app);
    QTimer user;
    user.setInterval(1);
    const QString addressLine = u' ' + m_bed->site.origin() + address;
    connect(&user, &QTimer::timeout, this, [this, addressLine] {
        const QStringList &log = m_bed->ui.connectionLog();
        if (HttpTransfer::isRunning() && log.contains(addressLine)
            && std::any_of(log.cbegin(), log.cend(), [](const QString &line) { return line.startsWith(QStringLiteral(" 受信中")); }))
            HttpTransfer::stopRunning();
    });
    user.start();

    QVERIFY(!download());
    QVERIFY(m_bed->ui.boxes().isEmpty());
    QVERIFY(!m_bed->ui.closedConnectionLogs().isEmpty());
    const QStringList log = m_bed->ui.closedConnectionLogs().last();
    QVERIFY2(log.mid(log.size() - 2).contains(QStringLiteral(" 中止しました")), qPrintable(log.join(u'\n')));
    QCOMPARE(m_bed->site.requestsFor(address), 1);
    QCOMPARE(sysDataFiles(m_bed->app), filesBefore);
    QCOMPARE(m_bed->app.readFile(teamName2), installed);
}

void TestMisbehavingSite::endingTheProgramStopsAndTellsNothing()
{
    // Under the long limits that init() sets: only the end of the program stops it.
    m_bed->site.serve(OfficialSite::scheduleAddress(1478), LoopbackHttpServer::trickle());
    ScheduleWorkflow schedule;
    schedule.initialize();
    QTimer::singleShot(300, [] { HttpTransfer::stopForExit(); });

    QVERIFY(!awaitDone([&](Completion done) { schedule.getSchedule(1478, QString(), 3, false, std::move(done)); }));
    schedule.falseDialog(1478);
    QVERIFY(m_bed->ui.boxes().isEmpty());
    // Nothing starts any more.
    QVERIFY(!awaitDone([&](Completion done) { schedule.getSchedule(1476, QString(), 3, false, std::move(done)); }));
    QCOMPARE(m_bed->site.requestsFor(OfficialSite::scheduleAddress(1476)), 0);
}

QTEST_GUILESS_MAIN(TestMisbehavingSite)
#include "TestMisbehavingSite.moc"

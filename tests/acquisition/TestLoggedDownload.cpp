#include "acquisition/LoggedDownload.h"
#include "common/AwaitDone.h"
#include "common/LoopbackHttpServer.h"
#include "common/RecordingUi.h"
#include "common/TestFiles.h"
#include "common/TickCounter.h"

#include "acquisition/HttpTransfer.h"

#include <QTest>
#include <QTimer>

using Response = LoopbackHttpServer::Response;
using Delivery = Response::Delivery;

namespace {

const QString startLine = QStringLiteral(" [コネクション開始]");
const QString endLine = QStringLiteral(" [コネクション終了]");

QByteArray bytes(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char('a' + i % 26);
    return data;
}

Response response(const QByteArray &body, Delivery delivery = Delivery::Whole, int status = 200)
{
    Response r;
    r.body = body;
    r.delivery = delivery;
    r.status = status;
    return r;
}

// The log of one transfer that received something: message, start, address,
// the receive line with its dots, end.
QStringList fullLog(const QString &message, const QString &url, int dots)
{
    return {u' ' + message, startLine, u' ' + url, QStringLiteral(" 受信中 ") + QString(dots, u'.'), endLine};
}

// The body of url as received() gives it at the end of the transfer, in data.
qint32 getHttpData(LoggedDownload &inet, const QString &url, QByteArray &data, const QString &proxy)
{
    awaitDone([&](Completion done) { inet.getHttpData(url, proxy, std::move(done)); });
    data = inet.received();
    return qint32(data.size());
}

QString getHttpDataString(LoggedDownload &inet, const QString &url, quint8 encoding)
{
    awaitDone([&](Completion done) { inet.getHttpDataString(url, QString(), encoding, std::move(done)); });
    return inet.receivedText();
}

} // namespace

class TestLoggedDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void defaults();
    void emptyUrlReturnsAtOnce();
    void bodies_data();
    void bodies();
    void errorStatusBodyIsTheResult();
    void followsRedirect();
    void sendsTheRequestHeader();
    void failedTransfersGiveNothing_data();
    void failedTransfersGiveNothing();
    void bodyAboveTheCapFails();
    void decodesShiftJisAndUtf8();
    void unknownCodeIsReported();
    void nothingLoggedWithoutProgressOpen();
    void logStaysOpenWithoutProgressClose();
    void namedProxyCarriesTheRequest();
    void unusableProxyGivesNothing();
    void systemProxyIsNotUsedForLoopback();
    void windowThreadRunsOnWhileABodyTrickles();
    void nextTransferStartedFromACompletionEndsLater();

private:
    QString serve(const QString &address, const Response &r);

    std::unique_ptr<RecordingUi> m_ui;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

void TestLoggedDownload::init()
{
    m_ui = std::make_unique<RecordingUi>();
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->listen());
}

void TestLoggedDownload::cleanup()
{
    m_server.reset();
    m_ui.reset();
}

QString TestLoggedDownload::serve(const QString &address, const Response &r)
{
    m_server->setResponse(address, r);
    return m_server->url(address);
}

void TestLoggedDownload::defaults()
{
    LoggedDownload inet;
    QCOMPARE(inet.connectTimeout(), 15000);
    QCOMPARE(inet.receiveTimeout(), 30000);
    QVERIFY(inet.progressOpen());
    QVERIFY(inet.progressClose());
    QVERIFY(inet.progressDialogMessage().isEmpty());
    // The loopback interface is always up.
    QVERIFY(inet.connection());
}

void TestLoggedDownload::emptyUrlReturnsAtOnce()
{
    LoggedDownload inet;
    QByteArray data("old");
    QCOMPARE(getHttpData(inet, QString(), data, QString()), 0);
    QVERIFY(data.isEmpty());
    QCOMPARE(inet.failure().reason(), QStringLiteral("アドレスが正しくありません"));
    QCOMPARE(m_ui->connectionLogShows(), 0);
    QVERIFY(m_ui->closedConnectionLogs().isEmpty());
    QCOMPARE(m_ui->busyChanges(), 2);
    QVERIFY(!m_ui->busy());
    QVERIFY(m_server->requests().isEmpty());
}

void TestLoggedDownload::bodies_data()
{
    QTest::addColumn<Response>("served");
    QTest::addColumn<int>("dots");

    QTest::newRow("0 bytes: one read") << response({}) << 1;
    QTest::newRow("1 byte") << response("x") << 2;
    QTest::newRow("1024 bytes: a full read and the empty one") << response(bytes(1024)) << 2;
    QTest::newRow("70000 bytes: 68 full reads, a short one, the empty one") << response(bytes(70000)) << 70;
    QTest::newRow("70000 bytes chunked") << response(bytes(70000), Delivery::Chunked) << 70;
    QTest::newRow("chunks of 7 bytes") << [] {
        Response r = response(bytes(3000), Delivery::Chunked);
        r.chunkSize = 7;
        return r;
    }() << 4;
}

void TestLoggedDownload::bodies()
{
    QFETCH(Response, served);
    QFETCH(int, dots);
    const QString url = serve(QStringLiteral("/page?round=1478"), served);

    LoggedDownload inet;
    inet.setProgressDialogMessage(QStringLiteral("第1478回 開催情報取得中 (オフィシャル)"));
    QByteArray data("old");
    QCOMPARE(getHttpData(inet, url, data, QString()), served.body.size());
    QCOMPARE(data, served.body);
    QCOMPARE(inet.failure().kind(), DownloadFailure::Kind::None);
    QVERIFY(inet.failure().reason().isEmpty());

    QCOMPARE(m_ui->closedConnectionLogs().size(), 1);
    QCOMPARE(m_ui->closedConnectionLogs().first(), fullLog(inet.progressDialogMessage(), url, dots));
    QVERIFY(!m_ui->connectionLogShown());
    QVERIFY(m_ui->boxes().isEmpty());
    QVERIFY(!m_ui->busy());
}

void TestLoggedDownload::errorStatusBodyIsTheResult()
{
    const QByteArray page = QByteArrayLiteral("<html><body>お探しのページは見つかりません</body></html>");
    const QString missing = serve(QStringLiteral("/missing"), response(page, Delivery::Whole, 404));
    const QString broken = serve(QStringLiteral("/broken"), response(page, Delivery::Whole, 500));
    LoggedDownload inet;
    QByteArray data;
    QCOMPARE(getHttpData(inet, missing, data, QString()), page.size());
    QCOMPARE(data, page);
    // The page came, but a failure box would name its status.
    QCOMPARE(inet.failure().reason(), QStringLiteral("ページがありません (404)"));
    QCOMPARE(getHttpData(inet, broken, data, QString()), page.size());
    QCOMPARE(data, page);
    QCOMPARE(inet.failure().reason(), QStringLiteral("サーバーの異常 (500)"));
    QVERIFY(m_ui->boxes().isEmpty());
}

void TestLoggedDownload::followsRedirect()
{
    Response moved = response("moved", Delivery::Whole, 302);
    moved.headers.append({"Location", m_server->url(QStringLiteral("/new")).toLatin1()});
    const QString url = serve(QStringLiteral("/old"), moved);
    serve(QStringLiteral("/new"), response("the page"));
    LoggedDownload inet;
    QByteArray data;
    QCOMPARE(getHttpData(inet, url, data, QString()), 8);
    QCOMPARE(data, QByteArray("the page"));
    QCOMPARE(m_server->requests(), QStringList({QStringLiteral("/old"), QStringLiteral("/new")}));
}

void TestLoggedDownload::sendsTheRequestHeader()
{
    const QString url = serve(QStringLiteral("/a?holdCntId=1478&commodityId=09"), response("x"));
    LoggedDownload inet;
    QByteArray data;
    getHttpData(inet, url, data, QString());
    QCOMPARE(m_server->requests(), QStringList(QStringLiteral("/a?holdCntId=1478&commodityId=09")));
    const auto &headers = m_server->requestDetails().first().headers;
    QCOMPARE(headers.value("accept-language"), QByteArray("ja-JP"));
    QCOMPARE(headers.value("user-agent"), QByteArray("Quorvel WinInet"));
    // Never an answer from a cache on the way.
    QCOMPARE(headers.value("cache-control"), QByteArray("no-cache"));
}

void TestLoggedDownload::failedTransfersGiveNothing_data()
{
    QTest::addColumn<QString>("address");   // empty: a port where nothing listens
    QTest::addColumn<Response>("served");
    QTest::addColumn<bool>("opened");        // the answer began: a receive line is logged
    QTest::addColumn<QString>("reason");     // what a failure box would add

    const QString noAnswer = QStringLiteral("応答がありません");
    const QString badAddress = QStringLiteral("アドレスが正しくありません");
    QTest::newRow("connection refused") << QString() << Response() << false << QStringLiteral("接続できません");
    QTest::newRow("accepts and never answers") << QStringLiteral("/silent") << response({}, Delivery::NeverAnswer)
                                               << false << noAnswer;
    QTest::newRow("stalls in the body") << QStringLiteral("/stall") << [] {
        Response r = response(bytes(5000), Delivery::CutAndHang);
        r.cutAfter = 3000;
        return r;
    }() << true << noAnswer;
    QTest::newRow("closes in the body") << QStringLiteral("/cut") << [] {
        Response r = response(bytes(5000), Delivery::CutAndClose);
        r.cutAfter = 3000;
        return r;
    }() << true << QStringLiteral("途中で切れました");
    QTest::newRow("resets in the body") << QStringLiteral("/reset") << LoopbackHttpServer::resetHalfWay() << true
                                        << QStringLiteral("途中で切れました");
    QTest::newRow("body that does not decompress") << QStringLiteral("/bomb") << LoopbackHttpServer::zeroBomb() << true
                                                   << QStringLiteral("ページを読み取れません");
    QTest::newRow("no such scheme") << QStringLiteral("gopher://127.0.0.1/") << Response() << false << badAddress;
    QTest::newRow("no address at all") << QStringLiteral("not an address") << Response() << false << badAddress;
}

void TestLoggedDownload::failedTransfersGiveNothing()
{
    QFETCH(QString, address);
    QFETCH(Response, served);
    QFETCH(bool, opened);
    QFETCH(QString, reason);
    QString url;
    if (address.isEmpty())
        url = QStringLiteral("http://127.0.0.1:%1/page").arg(LoopbackHttpServer::unusedPort());
    else if (address.startsWith(u'/'))
        url = serve(address, served);
    else
        url = address;

    LoggedDownload inet;
    // Long enough that no stall of a busy machine ends a transfer before the
    // answer's head has come; the rows that stall wait this out.
    inet.setConnectTimeout(5000);
    inet.setReceiveTimeout(5000);
    QByteArray data("old");
    QCOMPARE(getHttpData(inet, url, data, QString()), 0);
    QVERIFY(data.isEmpty());
    QVERIFY(m_ui->boxes().isEmpty());
    QCOMPARE(inet.failure().reason(), reason);
    QCOMPARE(inet.failure().underText(QStringLiteral("失敗")), QStringLiteral("失敗\r\n") + reason);

    QCOMPARE(m_ui->closedConnectionLogs().size(), 1);
    const QStringList log = m_ui->closedConnectionLogs().first();
    QCOMPARE(log.mid(0, 2), QStringList({startLine, u' ' + url}));
    if (opened) {
        QCOMPARE(log.size(), 4);
        QVERIFY(log[2].startsWith(QStringLiteral(" 受信中 .")));
        QCOMPARE(log[3], endLine);
    } else {
        QCOMPARE(log.size(), 2);
    }
}

void TestLoggedDownload::bodyAboveTheCapFails()
{
    const QByteArray full = bytes(LoggedDownload::MaxBodyBytes);
    const QString atCap = serve(QStringLiteral("/cap"), response(full));
    const QString aboveCap = serve(QStringLiteral("/above"), response(full + 'x'));
    LoggedDownload inet;
    inet.setProgressOpen(false);
    QByteArray data;
    QCOMPARE(getHttpData(inet, atCap, data, QString()), LoggedDownload::MaxBodyBytes);
    QCOMPARE(data.size(), LoggedDownload::MaxBodyBytes);
    QCOMPARE(getHttpData(inet, aboveCap, data, QString()), 0);
    QVERIFY(data.isEmpty());
    QCOMPARE(inet.failure().reason(), QStringLiteral("ページが大きすぎます"));
    QVERIFY(m_ui->boxes().isEmpty());
}

void TestLoggedDownload::decodesShiftJisAndUtf8()
{
    const QString text = QStringLiteral("第1478回 ＢＩＧ 開催情報\r\n鹿島アントラーズ");
    const QString sjisUrl = serve(QStringLiteral("/sjis"), response(TestFiles::sjis(text)));
    const QString utf8Url = serve(QStringLiteral("/utf8"), response(text.toUtf8()));
    const QString emptyUrl = serve(QStringLiteral("/empty"), response({}));
    LoggedDownload inet;
    QCOMPARE(getHttpDataString(inet, sjisUrl, LoggedDownload::CodeAnsi), text);
    QCOMPARE(getHttpDataString(inet, utf8Url, LoggedDownload::CodeUtf8), text);
    awaitDone([&](Completion done) { inet.getHttpDataStringUtf8(utf8Url, QString(), std::move(done)); });
    QCOMPARE(inet.receivedText(), text);
    QCOMPARE(getHttpDataString(inet, emptyUrl, LoggedDownload::CodeUtf8), QString());
    QVERIFY(m_ui->boxes().isEmpty());
}

void TestLoggedDownload::unknownCodeIsReported()
{
    const QString url = serve(QStringLiteral("/page"), response("abc"));
    LoggedDownload inet;
    QCOMPARE(getHttpDataString(inet, url, 1), QString());
    QCOMPARE(m_ui->boxes().size(), 1);
    const RecordingUi::Box box = m_ui->boxes().first();
    QCOMPARE(box.icon, Ui::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("QUDO / clsWinInet / GetHttpDataString"));
    QCOMPARE(box.text, QStringLiteral("コード番号が異常です（1）"));
}

void TestLoggedDownload::nothingLoggedWithoutProgressOpen()
{
    const QString url = serve(QStringLiteral("/page"), response("abc"));
    LoggedDownload inet;
    inet.setProgressOpen(false);
    inet.setProgressDialogMessage(QStringLiteral("message"));
    QByteArray data;
    QCOMPARE(getHttpData(inet, url, data, QString()), 3);
    QCOMPARE(m_ui->connectionLogShows(), 0);
    QCOMPARE(m_ui->connectionLogCloses(), 0);
    QVERIFY(m_ui->connectionLog().isEmpty());
    QVERIFY(m_ui->closedConnectionLogs().isEmpty());
}

void TestLoggedDownload::logStaysOpenWithoutProgressClose()
{
    const QString first = serve(QStringLiteral("/first"), response("abc"));
    const QString second = serve(QStringLiteral("/second"), response({}));
    LoggedDownload inet;
    inet.setProgressClose(false);
    QByteArray data;
    inet.setProgressDialogMessage(QStringLiteral("one"));
    getHttpData(inet, first, data, QString());
    QVERIFY(m_ui->connectionLogShown());
    inet.setProgressDialogMessage(QStringLiteral("two"));
    getHttpData(inet, second, data, QString());
    QVERIFY(m_ui->connectionLogShown());
    QVERIFY(m_ui->closedConnectionLogs().isEmpty());
    QCOMPARE(m_ui->connectionLog(), fullLog(QStringLiteral("one"), first, 2) + fullLog(QStringLiteral("two"), second, 1));

    // Back to True: the window closes at once.
    inet.setProgressClose(true);
    QVERIFY(!m_ui->connectionLogShown());
    QCOMPARE(m_ui->closedConnectionLogs().size(), 1);
    QCOMPARE(m_ui->closedConnectionLogs().first().size(), 10);
}

void TestLoggedDownload::namedProxyCarriesTheRequest()
{
    // The loopback server plays the proxy: it sees the whole address.
    m_server->setResponse(QStringLiteral("/page?x=1"), response("through the proxy"));
    LoggedDownload inet;
    QByteArray data;
    const QString proxy = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    QCOMPARE(getHttpData(inet, QStringLiteral("http://toto.example.invalid/page?x=1"), data, proxy), 17);
    QCOMPARE(data, QByteArray("through the proxy"));
    QCOMPARE(m_server->requests(), QStringList(QStringLiteral("http://toto.example.invalid/page?x=1")));
}

void TestLoggedDownload::unusableProxyGivesNothing()
{
    const QString url = serve(QStringLiteral("/page"), response("abc"));
    LoggedDownload inet;
    inet.setProgressDialogMessage(QStringLiteral("message"));
    QByteArray data;
    QCOMPARE(getHttpData(inet, url, data, QStringLiteral(":")), 0);
    QCOMPARE(inet.failure().reason(), QStringLiteral("プロキシの設定が正しくありません"));
    // No connection was begun.
    QCOMPARE(m_ui->closedConnectionLogs().first(), QStringList(QStringLiteral(" message")));
    QVERIFY(m_server->requests().isEmpty());
}

void TestLoggedDownload::systemProxyIsNotUsedForLoopback()
{
    const QString url = serve(QStringLiteral("/page"), response("abc"));
    const QString deadProxy = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::unusedPort());
    const QByteArray saved = qgetenv("http_proxy");
    qputenv("http_proxy", deadProxy.toLatin1());
    LoggedDownload inet;
    QByteArray data;
    const qint32 received = getHttpData(inet, url, data, QString());
    if (saved.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", saved);
    QCOMPARE(received, 3);
}

void TestLoggedDownload::windowThreadRunsOnWhileABodyTrickles()
{
    Response slow = LoopbackHttpServer::trickle();
    slow.trickleMs = 5;
    const QString url = serve(QStringLiteral("/slow"), slow);
    LoggedDownload inet;
    TickCounter ticker([](int ticks) {
        // Enough of the window's own events while the body still comes.
        if (ticks == 300 && HttpTransfer::isRunning())
            HttpTransfer::stopRunning();
    });
    const TickCounter::End end
        = ticker.runToEnd([&](Completion done) { inet.getHttpData(url, QString(), std::move(done)); }, 60000);
    QCOMPARE(end.insideTheCall, 0);
    QCOMPARE(end.count, 1);
    QVERIFY(!end.ok);
    QVERIFY(ticker.ticks() >= 300);
    QCOMPARE(ticker.ticksInsideCalls(), 0);
    QVERIFY(!HttpTransfer::isRunning());
    const QStringList log = m_ui->closedConnectionLogs().value(0);
    QVERIFY2(log.contains(QStringLiteral(" 中止しました")), qPrintable(log.join(u'\n')));
    QCOMPARE(log.last(), endLine);
    // Stopped by the user: nothing for a box to tell.
    QVERIFY(inet.failure().stopped());
    QVERIFY(inet.failure().reason().isEmpty());
}

void TestLoggedDownload::nextTransferStartedFromACompletionEndsLater()
{
    const QString first = serve(QStringLiteral("/first"), response("abc"));
    const QString second = serve(QStringLiteral("/second"), response(bytes(5000)));
    LoggedDownload inet;
    QStringList events;
    inet.getHttpData(first, QString(), [&](bool received) {
        events.append(QStringLiteral("first ended %1").arg(received));
        inet.getHttpData(second, QString(), [&](bool again) { events.append(QStringLiteral("second ended %1").arg(again)); });
        events.append(QStringLiteral("second started"));
    });
    events.append(QStringLiteral("first started"));
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 4, 60000);
    QCOMPARE(events, QStringList({QStringLiteral("first started"), QStringLiteral("first ended 1"),
                                  QStringLiteral("second started"), QStringLiteral("second ended 1")}));
    QCOMPARE(inet.received(), bytes(5000));
    QCOMPARE(m_ui->closedConnectionLogs().size(), 2);
}

QTEST_GUILESS_MAIN(TestLoggedDownload)
#include "TestLoggedDownload.moc"

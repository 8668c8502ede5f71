#include "app/DownloadAll.h"
#include "app/MainDocument.h"
#include "common/AwaitDone.h"
#include "common/OfficialSite.h"
#include "support/AppInfo.h"

#include <QTest>

// まとめてダウンロード against the stand-in site: the round's three
// downloads in turn, one question at most, one box at the end.
namespace {

const QString title = QStringLiteral(" まとめてダウンロード");
const QString downloaded = QStringLiteral("ダウンロードしました");
const QString there = QStringLiteral("取得済み");
const QString unpublished = QStringLiteral("未発表");

const QStringList kindWords{QStringLiteral("開催情報"), QStringLiteral("投票状況"), QStringLiteral("くじ結果")};

QString roundFile(int kind, int round)
{
    static const QStringList names{QStringLiteral("BIG_Schedule/big_schedule_%1.xml"),
                                   QStringLiteral("BIG_Vote/big_vote_%1.xml"),
                                   QStringLiteral("BIG_Result/big_result_%1.xml")};
    return QStringLiteral("SysData/") + names[kind].arg(round);
}

QString address(int kind, int round)
{
    return kind == 0 ? OfficialSite::scheduleAddress(round)
         : kind == 1 ? OfficialSite::voteAddress(round)
                     : OfficialSite::resultAddress(round);
}

QString summary(int round, const QStringList &outcomes)
{
    QString text = u'第' + QString::number(round) + u'回';
    for (int kind = 0; kind < 3; ++kind)
        text += QStringLiteral("\r\n") + kindWords[kind] + u'：' + outcomes[kind];
    return text;
}

// The document at the round, holding the round files of the kinds present
// (the stand-in site's own), asking first or not, with the site there or
// gone; no pause between requests.
struct Bed
{
    Bed(qint32 round, const QList<int> &present, bool askFirst, bool offline = false)
        : online(!offline || (OfficialSite::pointSettingsAtDeadServer(), false))
    {
        for (const int kind : present)
            net.app.writeFile(roundFile(kind, round),
                              OfficialSite::expectedFile(roundFile(kind, round).section(u'/', -1)));
        document.load();
        document.setDownloadMessage(askFirst);
        document.roundSelection().setRoundText(round < 0 ? QString() : QString::number(round));
        all.pause().setInterval(0);
    }
    bool run() { return awaitDone([this](Completion done) { all.start(std::move(done)); }); }

    DownloadTestBed net;
    // Before the document, whose downloads read the settings when made.
    bool online;
    MainDocument document;
    DownloadAll all{document};
};

} // namespace

class TestDownloadAll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneBoxForTheThree_data();
    void oneBoxForTheThree();
    void oneQuestionForAll_data();
    void oneQuestionForAll();
    void noRoundAsksForOne();
    void requestsAreSpacedAsSet();
};

void TestDownloadAll::oneBoxForTheThree_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QList<int>>("requested");
    const QString failed = QStringLiteral("失敗: 接続できません");
    QTest::newRow("all three published") << 1478 << QList<int>{} << false
                                         << QStringList{downloaded, downloaded, downloaded} << QList<int>{0, 1, 2};
    QTest::newRow("vote status during sales")
        << 1479 << QList<int>{} << false
        << QStringList{downloaded, QStringLiteral("ダウンロードしました（販売中の状況のため保存していません）"), unpublished}
        << QList<int>{0, 1, 2};
    QTest::newRow("vote status not published") << 1487 << QList<int>{} << false
                                                << QStringList{downloaded, unpublished, unpublished} << QList<int>{0, 1, 2};
    // The schedule page reads incomplete: the vote status cannot be placed.
    QTest::newRow("a schedule that does not read")
        << 1480 << QList<int>{} << false
        << QStringList{QStringLiteral("失敗: ページを読み取れません"), QStringLiteral("失敗: 開催情報がありません"), unpublished}
        << QList<int>{0, 2};
    // No vote status without the schedule to place it on.
    QTest::newRow("nothing published") << 1499 << QList<int>{} << false
                                       << QStringList{unpublished, unpublished, unpublished} << QList<int>{0, 2};
    QTest::newRow("some already there") << 1478 << QList<int>{0, 1} << false
                                        << QStringList{there, there, downloaded} << QList<int>{2};
    QTest::newRow("all already there") << 1478 << QList<int>{0, 1, 2} << false
                                       << QStringList{there, there, there} << QList<int>{};
    // The server that did not answer is not asked again.
    QTest::newRow("offline") << 1478 << QList<int>{} << true << QStringList{failed, failed, failed} << QList<int>{};
}

void TestDownloadAll::oneBoxForTheThree()
{
    QFETCH(int, round);
    QFETCH(QList<int>, present);
    QFETCH(bool, offline);
    QFETCH(QStringList, outcomes);
    QFETCH(QList<int>, requested);
    Bed bed(round, present, false, offline);
    QCOMPARE(bed.run(), outcomes.contains(downloaded));
    const Ui::Icon icon = outcomes.join(u' ').contains(QStringLiteral("失敗")) ? Ui::Icon::Warning : Ui::Icon::Information;
    QCOMPARE(boxLines(bed.net.ui), QStringList{boxLine(icon, title, summary(round, outcomes))});
    QStringList addresses;
    for (const int kind : requested)
        addresses << address(kind, round);
    QCOMPARE(bed.net.site.requestOrder(), addresses);
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(bed.net.app.exists(roundFile(kind, round)), present.contains(kind) || outcomes[kind] == downloaded);
    // The round took what came, as after the single downloads.
    if (outcomes[2] == downloaded)
        QCOMPARE(bed.document.result().roundNumber, round);
    if (outcomes[1].startsWith(downloaded))
        QCOMPARE(bed.document.vote().roundNumber, round);
    QVERIFY(!bed.document.busy());
}

void TestDownloadAll::oneQuestionForAll_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("requests");
    const QString all = QStringLiteral("インターネットより 開催情報・投票状況・くじ結果 をダウンロードします。よろしいですか？");
    QTest::newRow("yes") << QList<int>{} << true << all << 3;
    QTest::newRow("no") << QList<int>{} << false << all << 0;
    QTest::newRow("what is missing")
        << QList<int>{0} << true << QStringLiteral("インターネットより 投票状況・くじ結果 をダウンロードします。よろしいですか？") << 2;
    QTest::newRow("nothing to ask for") << QList<int>{0, 1, 2} << true << QString() << 0;
}

void TestDownloadAll::oneQuestionForAll()
{
    QFETCH(QList<int>, present);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(int, requests);
    Bed bed(1478, present, true);
    if (!question.isEmpty())
        bed.net.ui.scriptAnswers({yes ? Ui::Answer::Yes : Ui::Answer::No});
    bed.run();
    QStringList questions;
    for (const RecordingUi::Box &box : bed.net.ui.boxes()) {
        if (box.icon == Ui::Icon::Question)
            questions << boxLine(box.icon, box.title, box.text);
    }
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList{boxLine(Ui::Icon::Question, title, question)});
    QCOMPARE(bed.net.site.requests(), requests);
    // A declined question ends it all without a word more.
    QCOMPARE(bed.net.ui.boxes().size(), questions.size() + (yes ? 1 : 0));
    for (int kind = 0; kind < 3; ++kind)
        QCOMPARE(bed.net.app.exists(roundFile(kind, 1478)), yes || present.contains(kind));
}

void TestDownloadAll::noRoundAsksForOne()
{
    Bed bed(-1, {}, true);
    QVERIFY(!bed.run());
    QCOMPARE(boxLines(bed.net.ui),
             QStringList{boxLine(Ui::Icon::Information, AppInfo::title(), QStringLiteral("開催回を設定して下さい"))});
    QCOMPARE(bed.net.site.requests(), 0);
}

void TestDownloadAll::requestsAreSpacedAsSet()
{
    Bed bed(1478, {}, false);
    QVERIFY(DownloadAll(bed.document).pause().interval() >= 1000);
    bed.all.pause().setInterval(150);
    QVERIFY(bed.run());
    QCOMPARE(bed.net.site.requests(), 3);
    QVERIFY2(bed.net.site.shortestPauseBetweenRequests() >= 150,
             qPrintable(QString::number(bed.net.site.shortestPauseBetweenRequests())));
}

QTEST_GUILESS_MAIN(TestDownloadAll)
#include "TestDownloadAll.moc"

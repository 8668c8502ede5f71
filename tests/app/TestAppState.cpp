#include "app/AppState.h"
#include "app/MainDocument.h"
#include "common/RecordingUi.h"
#include "common/TestAppFolder.h"
#include "common/TestFiles.h"
#include "support/AppInfo.h"

#include <QTest>

// QUDO.ini: what the main window remembers between runs.
class TestAppState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEachEntry_data();
    void readsEachEntry();
    void writesTheSixLineLayout();
    void emptyRoundBoxIsKeptAsMinusOne();
    void firstStartProposesTheLatestHeldRound_data();
    void firstStartProposesTheLatestHeldRound();
};

namespace {

const QString iniPath = QStringLiteral("SysData/QUDO.ini");
const QString corrupt = QStringLiteral("QUDO.iniファイルが破損しています。");

} // namespace

void TestAppState::readsEachEntry_data()
{
    QTest::addColumn<QString>("file");   // empty: no file at all
    QTest::addColumn<int>("round");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("corruptMessages");
    QTest::newRow("no file") << QString() << 1 << true << false << 0;
    QTest::newRow("only ResultAll") << "ResultAll = 1\r\n" << 1 << true << true << 0;
    QTest::newRow("all three") << "Kaisaikai = 1478\r\nDownloadMessage = 0\r\nResultAll = 1\r\n" << 1478 << false << true << 0;
    QTest::newRow("words and numbers") << "DownloadMessage = False\r\nResultAll = -3\r\n" << 1 << false << true << 0;
    QTest::newRow("round abc") << "Kaisaikai = abc\r\nResultAll = 1\r\n" << 1 << true << true << 1;
    QTest::newRow("two bad values") << "Kaisaikai = abc\r\nResultAll = yes\r\n" << 1 << true << false << 2;
    QTest::newRow("round beyond 32 bits") << "Kaisaikai = 99999999999\r\n" << 1 << true << false << 1;
}

void TestAppState::readsEachEntry()
{
    QFETCH(QString, file);
    QFETCH(int, round);
    QFETCH(bool, ask);
    QFETCH(bool, all);
    QFETCH(int, corruptMessages);
    TestAppFolder app;
    RecordingUi ui;
    if (!file.isEmpty())
        app.writeFile(iniPath, TestFiles::sjis(QStringLiteral(";Quorvel QUDO Ini File (QUDO.ini)\r\n") + file));

    const AppState state = loadAppState();
    QCOMPARE(state.roundNumber, round);
    QCOMPARE(state.downloadMessage, ask);
    QCOMPARE(state.resultAll, all);
    QCOMPARE(ui.boxes().size(), corruptMessages);
    for (const RecordingUi::Box &box : ui.boxes()) {
        QCOMPARE(box.icon, Ui::Icon::Error);
        QCOMPARE(box.title, QStringLiteral("QUDO"));
        QCOMPARE(box.text, corrupt);
    }
}

void TestAppState::writesTheSixLineLayout()
{
    TestAppFolder app;
    RecordingUi ui;
    QVERIFY(saveAppState(AppState{1478, false, true}));
    const QByteArray expected = TestFiles::sjis(QStringLiteral(";Quorvel QUDO Ini File (QUDO.ini)\r\n;")
                                                + AppInfo::legalNotice()
                                                + QStringLiteral("\r\n\r\nKaisaikai = 1478\r\nDownloadMessage = 0\r\nResultAll = 1\r\n"));
    QCOMPARE(app.readFile(iniPath), expected);

    // What was written reads back as it was.
    const AppState read = loadAppState();
    QCOMPARE(read.roundNumber, 1478);
    QCOMPARE(read.downloadMessage, false);
    QCOMPARE(read.resultAll, true);
    QVERIFY(ui.boxes().isEmpty());
}

void TestAppState::emptyRoundBoxIsKeptAsMinusOne()
{
    TestAppFolder app;
    RecordingUi ui;
    QVERIFY(saveAppState(AppState{-1, true, false}));
    QCOMPARE(loadAppState().roundNumber, -1);
}

void TestAppState::firstStartProposesTheLatestHeldRound_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("remembered");   // QUDO.ini names round 1200
    QTest::addColumn<int>("round");
    QTest::newRow("nothing held") << QStringList{} << false << 1;
    QTest::newRow("round files and singles files")
        << QStringList{"SysData/BIG_Schedule/big_schedule_1478.xml", "SysData/BIG_Vote/big_vote_1479_B.xml",
                       "SysData/BIG_Result/big_result_1477.xml", "UserData/QUDO/A-1480B.csv",
                       "UserData/QUDO/A-999.csv"}
        << false << 1480;
    QTest::newRow("other names pass")
        << QStringList{"SysData/BIG_Schedule/big_schedule_1478.xml", "SysData/BIG_Schedule/big_schedule_9999.xml.broken",
                       "SysData/BIG_Result/notes_2000.xml", "UserData/QUDO/mine-3000.csv"}
        << false << 1478;
    QTest::newRow("a remembered round stays")
        << QStringList{"SysData/BIG_Schedule/big_schedule_1478.xml"} << true << 1200;
}

void TestAppState::firstStartProposesTheLatestHeldRound()
{
    QFETCH(QStringList, files);
    QFETCH(bool, remembered);
    TestAppFolder app;
    RecordingUi ui;
    for (const QString &file : files)
        app.writeFile(file, "x");
    if (remembered)
        app.writeFile(QStringLiteral("SysData/QUDO.ini"), "Kaisaikai = 1200\r\n");
    MainDocument document;
    document.load();
    QTEST(int(document.state().roundNumber), "round");
}

QTEST_GUILESS_MAIN(TestAppState)
#include "TestAppState.moc"

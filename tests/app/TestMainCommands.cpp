#include "app/MainCommands.h"
#include "common/JobWait.h"
#include "app/HistoryCommands.h"
#include "app/MainDocument.h"
#include "app/ProtectedFolder.h"
#include "common/FakeClipboard.h"
#include "common/OfficialSite.h"
#include "common/RecordingBarSurface.h"
#include "common/RecordingSheetSurface.h"
#include "common/RecordingSurface.h"
#include "common/RecordingUi.h"
#include "common/ScriptedDialogs.h"
#include "common/TestAppFolder.h"
#include "lottery/SingleCode.h"
#include "singles/SinglesCsvFile.h"

#include <QDir>
#include <QTest>

#include <memory>

// The menu commands on the main window's document, with scripted dialogs, a
// recording Ui and a fake clipboard.
namespace {

// A document whose page controllers draw on recording surfaces, attached
// as the pages attach their views.
struct Desk
{
    Desk()
    {
        document.load();
        views = document.singleGame().attach(&games);
        views.join(document.singlesView().attach(&sheet, &counts, &estimates));
        views.join(document.resultEvaluation().attach(&result, &grades, &multi, &resultCounts, &confirmed, {}));
        views.join(document.matchList().attach(&matches, &votes, &bars));
    }

    TestAppFolder app{TestAppFolder::SysData::Shipped};
    RecordingUi ui;
    RecordingSurface games, counts, estimates, result, grades, multi, resultCounts, confirmed, matches, votes;
    RecordingSheetSurface sheet;
    RecordingBarSurface bars;
    MainDocument document;
    ScriptedDialogs dialogs;
    FakeClipboard clipboard;
    MainCommands commands{document, dialogs, clipboard};
    ViewAttachment views;
};

QString fileText(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line)
        text += QStringLiteral("1,0,2,1,0,2,1,0,2,1,0,2,1,%1\r\n").arg(line % 3);
    return text;
}

} // namespace

class TestMainCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openAddsTheExtension_data();
    void openAddsTheExtension();
    void openSwitchesToTheFilesRound();
    void failedOpenLeavesNoFileToOverwrite_data();
    void failedOpenLeavesNoFileToOverwrite();
    void savingAnEmptyListOverAFileAsks_data();
    void savingAnEmptyListOverAFileAsks();
    void saveWithoutFileAsksForAName();
    void saveAsAsksBeforeReplacingTheFileWithTheExtension_data();
    void saveAsAsksBeforeReplacingTheFileWithTheExtension();
    void duplicateRemovalMessages_data();
    void duplicateRemovalMessages();
    void sortItemsWithoutVoteData();
    void clipboardImportAsksReplaceOrAdd_data();
    void clipboardImportAsksReplaceOrAdd();
    void clipboardImportSaysWhatItPassedOver_data();
    void clipboardImportSaysWhatItPassedOver();
    void clipboardRoundTripGivesTheList();
    void unsavedChangesAskFirst_data();
    void unsavedChangesAskFirst();
    void savedWorkIsNotAskedAbout();
    void newForgetsListAndFile();
    void protectedFolders_data();
    void protectedFolders();
    void commandsDuringALongOperationAreRefused_data();
    void commandsDuringALongOperationAreRefused();
    void whileAJobRunsTheListWaits();
    void stopLeavesWhatTheUserHad_data();
    void stopLeavesWhatTheUserHad();
    void failedJobsShowTheirBoxes_data();
    void failedJobsShowTheirBoxes();
    void manualThatCannotOpenSaysWhere();
    void oneChangeGradesOnce();
    void openTellsTheWindowOnceItEnds();
};

void TestMainCommands::openAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("a name without extension") << "A-512" << "A-512.csv";
    QTest::newRow("an existing file of another extension") << "notes.txt" << "notes.txt";
    QTest::newRow("an existing file without extension") << "list" << "list";
}

// The open dialog takes the name typed: a file that exists opens as it is
// named; ".csv" is added only to a name without an extension that does not exist.
void TestMainCommands::openAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    Desk desk;
    desk.app.writeFile(QStringLiteral("UserData/QUDO/") + opened, fileText(2).toLatin1());
    desk.dialogs.answer = desk.app.filePath(QStringLiteral("UserData/QUDO/") + typed);
    desk.commands.files().open();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.dialogs.asked, QStringList{"ファイルを開く|CSVファイル(*.csv)|A-001.csv"});
    QCOMPARE(desk.document.singles().size(), 2);
    QCOMPARE(desk.document.currentFile(), desk.app.filePath(QStringLiteral("UserData/QUDO/") + opened));
    QCOMPARE(desk.document.title(), QStringLiteral(" Quorvel  QUDO - [%1]").arg(opened));
    QVERIFY(desk.ui.boxes().isEmpty());
}

void TestMainCommands::openSwitchesToTheFilesRound()
{
    Desk desk;
    desk.document.roundSelection().setRoundNumber(100);
    desk.app.writeFile(QStringLiteral("UserData/QUDO/A-512.csv"), fileText(12).toLatin1());
    desk.dialogs.answer = desk.app.filePath(QStringLiteral("UserData/QUDO/A-512.csv"));
    desk.commands.files().open();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.document.roundNumber(), 512);
    QCOMPARE(desk.document.roundSelection().roundText(), QStringLiteral("512"));
    QCOMPARE(desk.document.currentPage(), int(MainDocument::PageSingles));
    QCOMPARE(desk.document.singles().size(), 12);
    QCOMPARE(desk.document.singleFrame()[1][0], 12);
    QVERIFY(desk.ui.boxes().isEmpty());
}

void TestMainCommands::failedOpenLeavesNoFileToOverwrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("box");
    const QByteArray lines = fileText(3).toLatin1();
    QTest::newRow("missing") << QByteArray() << false << "ファイルが見つかりません。 ( 53 )";
    QTest::newRow("no commas") << QByteArray("10210210210210\r\n10210210210211\r\n") << false
                               << "A-513.csv にはシングルがありません（2 行）";
    QTest::newRow("tabs") << QByteArray("1\t0\t2\t1\t0\t2\t1\t0\t2\t1\t0\t2\t1\t0\r\n") << false
                          << "A-513.csv にはシングルがありません（1 行）";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false
                            << "A-513.csv にはシングルがありません（4 行）";
    QTest::newRow("a later line of words") << lines + "a,b,c,d,e,f,g,h,i,j,k,l,m,n\r\n" << false
                                           << "型が一致しません。 ( 13 )";
    QTest::newRow("header") << QByteArray("第1,第2,第3,第4,第5,第6,第7,第8,第9,第10,第11,第12,第13,第14\r\n") + lines
                            << true << "シングルでない 1 行を読み飛ばしました（最初は 1 行目）";
    QTest::newRow("empty") << QByteArray("") << true << QString();
}

// A file that cannot be read, or that holds no single though it has lines,
// leaves the list, its file name and the round as they were; a header line
// and other lines that are no single are passed over and counted.
void TestMainCommands::failedOpenLeavesNoFileToOverwrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(QString, box);
    Desk desk;
    desk.app.writeFile(QStringLiteral("UserData/QUDO/A-512.csv"), fileText(5).toLatin1());
    desk.commands.files().openPath(desk.app.filePath(QStringLiteral("UserData/QUDO/A-512.csv")));
    QVERIFY(jobsEnded(desk.document));
    const QList<qint32> before = desk.document.singles();
    if (QTest::currentDataTag() != QLatin1String("missing"))
        desk.app.writeFile(QStringLiteral("UserData/QUDO/A-513.csv"), bytes);
    desk.commands.files().openPath(desk.app.filePath(QStringLiteral("UserData/QUDO/A-513.csv")));
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.ui.boxes().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(desk.ui.boxes()[0].text, box);
    if (!opens) {
        QCOMPARE(desk.document.singles(), before);
        QVERIFY(desk.document.currentFile().endsWith(QStringLiteral("A-512.csv")));
        QCOMPARE(desk.document.roundNumber(), 512);
        return;
    }
    QCOMPARE(desk.document.singles().size(), bytes.isEmpty() ? 0 : 3);
    QVERIFY(desk.document.currentFile().endsWith(QStringLiteral("A-513.csv")));
    QCOMPARE(desk.document.roundNumber(), 513);
}

void TestMainCommands::savingAnEmptyListOverAFileAsks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("after");
    const QByteArray lines = fileText(2).toLatin1();
    QTest::newRow("no") << lines << int(Ui::Answer::No) << lines;
    QTest::newRow("yes") << lines << int(Ui::Answer::Yes) << QByteArray();
    QTest::newRow("an empty file, not asked") << QByteArray() << -1 << QByteArray();
}

// 上書き保存 never empties a file by surprise.
void TestMainCommands::savingAnEmptyListOverAFileAsks()
{
    QFETCH(QByteArray, file);
    QFETCH(int, answer);
    QFETCH(QByteArray, after);
    Desk desk;
    desk.app.writeFile(QStringLiteral("UserData/QUDO/mine.csv"), file);
    desk.document.setCurrentFile(desk.app.filePath(QStringLiteral("UserData/QUDO/mine.csv")));
    if (answer >= 0)
        desk.ui.scriptAnswers({Ui::Answer(answer)});
    desk.commands.files().save();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.ui.boxes().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QCOMPARE(desk.ui.boxes()[0].title, QStringLiteral("上書き保存"));
        QCOMPARE(desk.ui.boxes()[0].text, QStringLiteral("シングルがありません。\r\nmine.csv を空のファイルにしますか？"));
        QCOMPARE(desk.ui.boxes()[0].preselected, Ui::Answer::No);
    }
    QCOMPARE(desk.app.readFile(QStringLiteral("UserData/QUDO/mine.csv")), after);
}

void TestMainCommands::saveWithoutFileAsksForAName()
{
    Desk desk;
    desk.document.replaceSingles({0, 19, SingleCode::MaxCode});
    desk.dialogs.answer = desk.app.filePath(QStringLiteral("UserData/QUDO/mine"));
    desk.commands.files().save();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.dialogs.asked, QStringList{"名前を付けて保存|CSVファイル(*.csv)|A-001.csv"});
    QCOMPARE(desk.app.readFile(QStringLiteral("UserData/QUDO/mine.csv")),
             QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n1,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n"
                        "2,2,2,2,2,2,2,2,2,2,2,2,2,2\r\n"));
    QVERIFY(desk.document.currentFile().endsWith(QStringLiteral("mine.csv")));

    // Now there is a file: no more questions.
    desk.document.replaceSingles({19});
    desk.commands.files().save();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.dialogs.asked.size(), 1);
    QCOMPARE(desk.app.readFile(QStringLiteral("UserData/QUDO/mine.csv")), QByteArray("1,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n"));
}

void TestMainCommands::saveAsAsksBeforeReplacingTheFileWithTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Ui::Answer>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("without .csv, kept") << "mine" << Ui::Answer::No << 1 << false;
    QTest::newRow("without .csv, replaced") << "mine" << Ui::Answer::Yes << 1 << true;
    // The dialog asked about this very name already.
    QTest::newRow("with .csv") << "mine.csv" << Ui::Answer::No << 0 << true;
}

void TestMainCommands::saveAsAsksBeforeReplacingTheFileWithTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(Ui::Answer, answer);
    Desk desk;
    desk.app.writeFile(QStringLiteral("UserData/QUDO/mine.csv"), "old\r\n");
    desk.document.replaceSingles({19});
    desk.dialogs.answer = desk.app.filePath(QStringLiteral("UserData/QUDO/") + typed);
    desk.ui.scriptAnswers({answer});
    desk.commands.files().saveAs();
    QVERIFY(jobsEnded(desk.document));

    QTEST(int(desk.ui.boxes().size()), "questions");
    if (!desk.ui.boxes().isEmpty()) {
        QCOMPARE(desk.ui.boxes()[0].title, QStringLiteral("名前を付けて保存"));
        QCOMPARE(desk.ui.boxes()[0].text, QStringLiteral("mine.csv は既に存在します。\r\n上書きしますか？"));
        QCOMPARE(desk.ui.boxes()[0].preselected, Ui::Answer::No);
    }
    QFETCH(bool, replaced);
    QCOMPARE(desk.app.readFile(QStringLiteral("UserData/QUDO/mine.csv")),
             replaced ? QByteArray("1,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n") : QByteArray("old\r\n"));
    QCOMPARE(desk.document.currentFile().endsWith(QStringLiteral("mine.csv")), replaced);
}

void TestMainCommands::duplicateRemovalMessages_data()
{
    QTest::addColumn<QList<qint32>>("singles");
    QTest::addColumn<QList<qint32>>("kept");
    QTest::addColumn<QString>("message");
    QTest::newRow("duplicates") << QList<qint32>{5, 7, 5, 5, 9} << QList<qint32>{5, 7, 9} << "シングル総数：5 → 3";
    QTest::newRow("none") << QList<qint32>{5, 7} << QList<qint32>{5, 7} << "重複したシングルは存在しません";
}

void TestMainCommands::duplicateRemovalMessages()
{
    QFETCH(QList<qint32>, singles);
    QFETCH(QList<qint32>, kept);
    QFETCH(QString, message);
    Desk desk;
    desk.document.replaceSingles(singles);
    desk.commands.removeDuplicates();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.document.singles(), kept);
    QCOMPARE(desk.document.currentPage(), int(MainDocument::PageCheck));
    QCOMPARE(desk.ui.boxes().size(), 1);
    QVERIFY2(desk.ui.boxes()[0].text.contains(message), qPrintable(desk.ui.boxes()[0].text));
}

void TestMainCommands::sortItemsWithoutVoteData()
{
    Desk desk;
    MainCommands::SortItems items = desk.commands.enabledSortItems();
    QVERIFY(!items.estimatesAndPopularity);
    QVERIFY(!items.hits);
    QVERIFY(!items.singlesEditing);
    desk.document.selectPage(MainDocument::PageCheck);
    QVERIFY(desk.commands.enabledSortItems().hits);

    // Marks sort without vote data; the list keeps its frame.
    desk.document.replaceSingles({2, 0, 1});
    desk.commands.sort(MainCommands::ByMark, 1, true);
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.document.singles().size(), 3);
    QCOMPARE(desk.document.singleFrame()[1][0], 1);
}

void TestMainCommands::clipboardImportAsksReplaceOrAdd_data()
{
    QTest::addColumn<bool>("saved");           // the list before is saved in mine.csv
    QTest::addColumn<QList<int>>("answers");   // 置き換え Yes, 追加 No; then 変更を保存しますか？
    QTest::addColumn<QList<qint32>>("after");
    QTest::addColumn<bool>("fileKept");
    const QList<qint32> read{SingleCode::MaxCode, 19};
    const QList<qint32> held{5, 6};
    const auto answers = [](std::initializer_list<Ui::Answer> list) {
        QList<int> numbers;
        for (const Ui::Answer answer : list)
            numbers << int(answer);
        return numbers;
    };
    QTest::newRow("置き換え: a new list, no file") << true << answers({Ui::Answer::Yes}) << read << false;
    QTest::newRow("追加: after the list, with its file") << true << answers({Ui::Answer::No}) << held + read << true;
    QTest::newRow("キャンセル") << true << answers({Ui::Answer::Cancel}) << held << true;
    QTest::newRow("置き換え of unsaved work, not saved")
        << false << answers({Ui::Answer::Yes, Ui::Answer::No}) << read << false;
    QTest::newRow("置き換え of unsaved work, キャンセル")
        << false << answers({Ui::Answer::Yes, Ui::Answer::Cancel}) << held << false;
}

void TestMainCommands::clipboardImportAsksReplaceOrAdd()
{
    QFETCH(bool, saved);
    QFETCH(QList<int>, answers);
    Desk desk;
    desk.document.replaceSingles({5, 6});
    const QString mine = desk.app.filePath(QStringLiteral("UserData/QUDO/mine.csv"));
    if (saved)
        desk.document.setCurrentFile(mine);
    for (const int answer : answers)
        desk.ui.scriptAnswers({Ui::Answer(answer)});
    desk.clipboard.copy(QStringLiteral("22222222222222\r\n1,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n"));
    desk.commands.importFromClipboard();
    QVERIFY(jobsEnded(desk.document));

    const RecordingUi::Box &choice = desk.ui.boxes().at(0);
    QCOMPARE(choice.text, QStringLiteral("リストには 2 口のシングルがあります。\r\n取り込んだ 2 口で置き換えますか、後ろに追加しますか？"));
    QCOMPARE(choice.yesNoTexts, (QStringList{"置き換え", "追加"}));
    QCOMPARE(choice.preselected, Ui::Answer::No);
    if (answers.size() > 1)
        QCOMPARE(desk.ui.boxes().at(1).text, QStringLiteral("変更を保存しますか？"));
    QFETCH(QList<qint32>, after);
    QCOMPARE(desk.document.singles(), after);
    QCOMPARE(desk.document.singleFrame(), CountedSingles::of(after).frame);
    QFETCH(bool, fileKept);
    QCOMPARE(desk.document.currentFile(), fileKept && saved ? mine : QString());
    const bool took = after != QList<qint32>{5, 6};
    QCOMPARE(desk.ui.boxes().last().text == QStringLiteral("2口取り込みしました"), took);
    // What came in is unsaved work until it is saved.
    QCOMPARE(desk.document.isModified(), took || !saved);
}

void TestMainCommands::clipboardImportSaysWhatItPassedOver_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("singles");
    QTest::newRow("nothing readable") << "no singles here\r\nnor here\r\n\r\n"
                                      << "クリップボードにシングルがありません（2 行）" << 0;
    QTest::newRow("empty clipboard") << "" << "クリップボードにシングルがありません（0 行）" << 0;
    QTest::newRow("a header and spreadsheet rows")
        << "番号\t試合1\n1\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n２２２２２２２２２２２２２２\n"
        << "2口取り込みしました\r\n読み取れない 1 行を読み飛ばしました（最初は 1 行目）" << 2;
}

// Into an empty list nothing is asked; one box tells what came in and what
// did not.
void TestMainCommands::clipboardImportSaysWhatItPassedOver()
{
    QFETCH(QString, text);
    Desk desk;
    desk.clipboard.copy(text);
    desk.commands.importFromClipboard();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.ui.boxes().size(), 1);
    QTEST(desk.ui.boxes()[0].text, "box");
    QTEST(int(desk.document.singles().size()), "singles");
}

void TestMainCommands::clipboardRoundTripGivesTheList()
{
    Desk desk;
    const QList<qint32> list{SingleCode::MaxCode, 19, 0};
    desk.document.replaceSingles(list);
    desk.commands.copyToClipboard(3);
    QCOMPARE(desk.clipboard.held(), QStringLiteral("1:22222222222222\r\n2:10200000000000\r\n3:00000000000000\r\n"));
    desk.ui.scriptAnswers({Ui::Answer::Yes, Ui::Answer::No});   // 置き換え, not saved
    desk.commands.importFromClipboard();
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.document.singles(), list);
}

void TestMainCommands::unsavedChangesAskFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saves");
    for (const char *command : {"新規作成", "開く", "取り込み"}) {
        for (const bool hasFile : {true, false}) {
            const QString row = QString::fromUtf8(command) + (hasFile ? QStringLiteral(", file") : QStringLiteral(", no file"));
            QTest::newRow(qPrintable(row + ", はい")) << command << hasFile << int(Ui::Answer::Yes) << true << true;
            QTest::newRow(qPrintable(row + ", いいえ")) << command << hasFile << int(Ui::Answer::No) << true << false;
            QTest::newRow(qPrintable(row + ", キャンセル")) << command << hasFile << int(Ui::Answer::Cancel) << false << false;
        }
    }
}

// A command that would drop the list asks about unsaved changes first:
// はい saves (asking for a name when there is none) and goes on, いいえ goes
// on, キャンセル leaves everything as it was.
void TestMainCommands::unsavedChangesAskFirst()
{
    QFETCH(QString, command);
    QFETCH(bool, hasFile);
    QFETCH(int, answer);
    Desk desk;
    const QString mine = QStringLiteral("UserData/QUDO/mine.csv");
    const QString other = QStringLiteral("UserData/QUDO/A-512.csv");
    desk.app.writeFile(mine, "0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    desk.app.writeFile(other, fileText(2).toLatin1());
    if (hasFile) {
        desk.commands.files().openPath(desk.app.filePath(mine));
        QVERIFY(jobsEnded(desk.document));
    }
    QVERIFY(desk.document.singlesStore().append(19));
    QVERIFY(desk.document.isModified());
    QVERIFY(desk.document.title().contains(u'*'));
    const QList<qint32> unsaved = desk.document.singles();
    const QString file = desk.document.currentFile();
    desk.clipboard.copy(QStringLiteral("22222222222222\r\n"));

    if (command == QStringLiteral("取り込み"))
        desk.ui.scriptAnswers({Ui::Answer::Yes});   // 置き換え
    desk.ui.scriptAnswers({Ui::Answer(answer)});
    if (!hasFile && answer == int(Ui::Answer::Yes))
        desk.dialogs.answers = {desk.app.filePath(mine)};   // the name the save asks for
    desk.dialogs.answer = desk.app.filePath(other);
    if (command == QStringLiteral("新規作成"))
        desk.commands.files().newFile();
    else if (command == QStringLiteral("開く"))
        desk.commands.files().open();
    else
        desk.commands.importFromClipboard();
    QVERIFY(jobsEnded(desk.document));

    const auto question = std::find_if(desk.ui.boxes().begin(), desk.ui.boxes().end(), [](const RecordingUi::Box &box) {
        return box.text == QStringLiteral("変更を保存しますか？");
    });
    QVERIFY(question != desk.ui.boxes().end());
    QCOMPARE(question->buttons, Ui::Buttons::YesNoCancel);
    QFETCH(bool, saves);
    const QByteArray savedBytes = "0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n1,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const QByteArray savedWithoutFile = "1,0,2,0,0,0,0,0,0,0,0,0,0,0\r\n";
    QCOMPARE(desk.app.readFile(mine), saves ? (hasFile ? savedBytes : savedWithoutFile)
                                            : QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
    QFETCH(bool, goesOn);
    if (!goesOn) {
        QCOMPARE(desk.document.singles(), unsaved);
        QCOMPARE(desk.document.currentFile(), file);
        QVERIFY(desk.document.isModified());
        return;
    }
    QVERIFY(desk.document.singles() != unsaved);
    QVERIFY(!desk.document.title().contains(u'*') || command == QStringLiteral("取り込み"));
}

// Once saved, nothing is asked again.
void TestMainCommands::savedWorkIsNotAskedAbout()
{
    Desk desk;
    desk.document.replaceSingles({19});
    desk.dialogs.answer = desk.app.filePath(QStringLiteral("UserData/QUDO/mine.csv"));
    desk.commands.files().save();
    QVERIFY(jobsEnded(desk.document));
    QVERIFY(!desk.document.isModified());
    QVERIFY(!desk.document.title().contains(u'*'));
    desk.commands.files().newFile();
    QVERIFY(desk.ui.boxes().isEmpty());
    QVERIFY(desk.document.singles().isEmpty());
}

void TestMainCommands::newForgetsListAndFile()
{
    Desk desk;
    desk.document.replaceSingles({5, 6});
    desk.document.setCurrentFile(QStringLiteral("C:\\round123.csv"));
    desk.document.selectPage(MainDocument::PageSingles);
    desk.commands.files().newFile();
    QVERIFY(desk.document.singles().isEmpty());
    QCOMPARE(desk.document.singleFrame()[0][0], 0);
    QCOMPARE(desk.document.currentPage(), int(MainDocument::PageHome));
    QCOMPARE(desk.document.title(), QStringLiteral(" Quorvel  QUDO"));
}

void TestMainCommands::protectedFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("isProtected");
    QTest::newRow("Program Files") << "C:\\Program Files\\Quorvel\\QUDO" << true;
    QTest::newRow("x86, other case") << "c:\\program files (x86)\\QUDO" << true;
    QTest::newRow("ProgramData") << "C:\\ProgramData\\QUDO" << true;
    QTest::newRow("Windows") << "C:\\WINDOWS\\QUDO" << true;
}

void TestMainCommands::protectedFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, isProtected);
    QCOMPARE(ProtectedFolder::isProtected(folder), isProtected);
    // A folder of the user's own is not.
    TestAppFolder app;
    QVERIFY(!ProtectedFolder::isProtected(app.path()));
}

namespace {

// Every kind of single, spread over the space, more than the progress window's threshold.
QList<qint32> manySingles()
{
    QList<qint32> singles;
    for (qint32 i = 0; i < 20000; ++i)
        singles.append(qint32((qint64(i) * 7919) % (SingleCode::MaxCode + 1)));
    return singles;
}

void fire(Desk &desk, const QString &command)
{
    if (command == QLatin1String("sort"))
        desk.commands.sort(MainCommands::ByMark, 0, false);
    else if (command == QLatin1String("hits sort"))
        desk.commands.sortByHits(false);
    else if (command == QLatin1String("clipboard import"))
        desk.commands.importFromClipboard();
    else if (command == QLatin1String("add"))
        desk.document.singlesView().add();
    else if (command == QLatin1String("new"))
        desk.commands.files().newFile();
    else if (command == QLatin1String("duplicates"))
        desk.commands.removeDuplicates();
    else if (command == QLatin1String("open"))
        desk.commands.files().open();
    else if (command == QLatin1String("save"))
        desk.commands.files().save();
    else if (command == QLatin1String("mark edit"))
        desk.document.singlesStore().setAt(0, 2);
    else
        QFAIL(qPrintable(command));
}

} // namespace

void TestMainCommands::commandsDuringALongOperationAreRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("command");
    for (const char *operation : {"save", "open", "grading", "hits sort"})
        for (const char *command : {"sort", "hits sort", "clipboard import", "add", "new", "duplicates", "open", "save",
                                    "mark edit"})
            QTest::addRow("%s, then %s", operation, command) << QString::fromLatin1(operation) << QString::fromLatin1(command);
}

// A long operation runs as a job beside the window, which stays answerable;
// whatever the user fires meanwhile must not touch the list the job works on.
void TestMainCommands::commandsDuringALongOperationAreRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, command);
    Desk desk;
    const QList<qint32> list = manySingles();
    desk.document.replaceSingles(list);
    desk.document.setCurrentFile(desk.app.filePath(QStringLiteral("UserData/QUDO/saved.csv")));
    desk.app.writeFile(QStringLiteral("UserData/QUDO/A-512.csv"), fileText(5000).toLatin1());
    desk.dialogs.answer = desk.app.filePath(QStringLiteral("UserData/QUDO/A-512.csv"));
    desk.clipboard.copy(QStringLiteral("22222222222222\r\n"));
    if (operation == QLatin1String("hits sort")) {
        desk.document.selectPage(MainDocument::PageCheck);
        QVERIFY(jobsEnded(desk.document));
    }
    const int boxesBefore = int(desk.ui.boxes().size());
    const QStringList askedBefore = desk.dialogs.asked;

    if (operation == QLatin1String("save"))
        desk.commands.files().save();
    else if (operation == QLatin1String("open"))
        desk.commands.files().openPath(desk.dialogs.answer);
    else if (operation == QLatin1String("grading"))
        desk.document.selectPage(MainDocument::PageCheck);
    else
        desk.commands.sortByHits(true);
    QVERIFY(desk.document.busy());
    QVERIFY(desk.document.singlesStore().locked());
    fire(desk, command);
    QVERIFY(jobsEnded(desk.document));

    QVERIFY(!desk.document.singlesStore().locked());
    QCOMPARE(desk.ui.boxes().size(), boxesBefore);
    QCOMPARE(desk.dialogs.asked, askedBefore);
    if (operation == QLatin1String("open")) {
        QCOMPARE(desk.document.singles().size(), 5000);
        return;
    }
    QCOMPARE(desk.document.singles().size(), list.size());
    QCOMPARE(desk.document.resultEvaluation().singleCount(), operation == QLatin1String("save") ? 0 : 20000);
    if (operation != QLatin1String("save"))
        return;
    QCOMPARE(desk.document.singles(), list);
    qint32 count = 0;
    std::vector<qint32> saved;
    QVERIFY(SinglesCsvFile().csvLoad(desk.document.currentFile(), count, saved));
    QCOMPARE(QList<qint32>(saved.begin(), saved.end()), list);
}

// While a job runs the list takes no edits and the list commands wait, but
// the pages can still be looked at.
void TestMainCommands::whileAJobRunsTheListWaits()
{
    Desk desk;
    desk.document.replaceSingles({1, 2});
    std::atomic<bool> release{false};
    QVERIFY(desk.document.jobs().start<int>(
        [&release](JobControl &) {
            while (!release)
                std::this_thread::yield();
            return 0;
        },
        [](const JobEnd &, int) {}));
    QVERIFY(desk.document.busy());
    QVERIFY(desk.document.singlesStore().locked());
    QVERIFY(desk.document.selectPage(MainDocument::PageSingles));
    QCOMPARE(desk.document.currentPage(), int(MainDocument::PageSingles));
    desk.commands.files().newFile();
    QCOMPARE(desk.document.singles().size(), 2);
    QVERIFY(!desk.commands.enabledSortItems().listFree);
    release = true;
    QVERIFY(jobsEnded(desk.document));
    QVERIFY(!desk.document.singlesStore().locked());
    QVERIFY(desk.commands.enabledSortItems().listFree);
}

void TestMainCommands::stopLeavesWhatTheUserHad_data()
{
    QTest::addColumn<QString>("job");
    for (const char *job : {"open", "save", "sort", "hits sort", "duplicates", "clipboard import", "grading",
                            "history"})
        QTest::newRow(job) << QString::fromLatin1(job);
}

// 中止 pressed while a job runs: the list, its order, its file, the file's
// bytes, the page and the 収支履歴 stay as they were; only the grading
// leaves the check page saying that it is not graded, and grades when the
// page is shown again.
void TestMainCommands::stopLeavesWhatTheUserHad()
{
    QFETCH(QString, job);
    Desk desk;
    const QString saved = QStringLiteral("UserData/QUDO/A-512.csv");
    desk.app.writeFile(saved, fileText(3000).toLatin1());
    desk.commands.files().openPath(desk.app.filePath(saved));
    QVERIFY(jobsEnded(desk.document));
    QList<qint32> list = manySingles();
    list += list.mid(0, 100);
    desk.document.replaceSingles(list);
    const QByteArray bytes = desk.app.readFile(saved);
    desk.app.writeFile(QStringLiteral("UserData/QUDO/A-513.csv"), fileText(20000).toLatin1());
    desk.clipboard.copy(QStringLiteral("22222222222222\r\n").repeated(20000));
    HistoryCommands history(desk.document, desk.dialogs);
    history.refresh();
    QVERIFY(jobsEnded(desk.document));
    const int historyRows = int(history.rows().size());
    desk.app.writeFile(QStringLiteral("UserData/QUDO/A-514.csv"), fileText(10).toLatin1());
    if (job == QLatin1String("hits sort")) {
        desk.document.selectPage(MainDocument::PageCheck);
        QVERIFY(jobsEnded(desk.document));
    }
    const int page = desk.document.currentPage();
    const int boxes = int(desk.ui.boxes().size());

    if (job == QLatin1String("open"))
        desk.commands.files().openPath(desk.app.filePath(QStringLiteral("UserData/QUDO/A-513.csv")));
    else if (job == QLatin1String("save"))
        desk.commands.files().save();
    else if (job == QLatin1String("sort"))
        desk.commands.sort(MainCommands::ByMark, 0, false);
    else if (job == QLatin1String("hits sort"))
        desk.commands.sortByHits(false);
    else if (job == QLatin1String("duplicates"))
        desk.commands.removeDuplicates();
    else if (job == QLatin1String("clipboard import"))
        desk.commands.importFromClipboard();
    else if (job == QLatin1String("grading"))
        desk.document.selectPage(MainDocument::PageCheck);
    else
        history.refresh();
    QVERIFY(desk.document.busy());
    desk.document.jobs().requestStop();
    QVERIFY(jobsEnded(desk.document));

    QCOMPARE(desk.document.singles(), list);
    QCOMPARE(desk.document.currentFile(), desk.app.filePath(saved));
    QCOMPARE(desk.app.readFile(saved), bytes);
    QCOMPARE(QDir(desk.app.filePath(QStringLiteral("UserData/QUDO"))).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QCOMPARE(int(history.rows().size()), historyRows);
    QCOMPARE(desk.ui.boxes().size(), boxes);
    if (job != QLatin1String("grading")) {
        QCOMPARE(desk.document.currentPage(), page);
        return;
    }
    QCOMPARE(desk.document.resultEvaluation().singleCountText(), QStringLiteral("未集計"));
    desk.document.selectPage(MainDocument::PageCheck);
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.document.resultEvaluation().singleCount(), qint32(list.size()));
}

void TestMainCommands::failedJobsShowTheirBoxes_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << "open" << " / clsTFileCSV / CsvLoad_Sub";
    QTest::newRow("save") << "save" << " / clsTFileCSV / CsvSave_Sub";
}

// A job that fails shows the box the command always showed, once.
void TestMainCommands::failedJobsShowTheirBoxes()
{
    QFETCH(QString, job);
    Desk desk;
    desk.document.replaceSingles({1, 2, 3});
    desk.app.writeFile(QStringLiteral("UserData/QUDO/folder"), "a file, not a folder");
    if (job == QLatin1String("open")) {
        desk.commands.files().openPath(desk.app.filePath(QStringLiteral("UserData/QUDO/missing.csv")));
    } else {
        desk.document.setCurrentFile(desk.app.filePath(QStringLiteral("UserData/QUDO/folder/list.csv")));
        desk.commands.files().save();
    }
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(desk.ui.boxes().size(), 1);
    QCOMPARE(desk.ui.boxes()[0].icon, Ui::Icon::Error);
    QFETCH(QString, title);
    QVERIFY2(desk.ui.boxes()[0].title.endsWith(title), qPrintable(desk.ui.boxes()[0].title));
}

// Without a browser set up, ヘルプ → マニュアル names the file instead of doing nothing.
void TestMainCommands::manualThatCannotOpenSaysWhere()
{
    Desk desk;
    MainCommands::openManual();
    QVERIFY(desk.ui.boxes().isEmpty());
    desk.ui.addressesOpen = false;
    MainCommands::openManual();
    QCOMPARE(desk.ui.boxes().size(), 1);
    QCOMPARE(desk.ui.boxes()[0].icon, Ui::Icon::Warning);
    QVERIFY(desk.ui.boxes()[0].text.startsWith(QStringLiteral("マニュアルを開けませんでした。\r\n")));
    QVERIFY(desk.ui.boxes()[0].text.endsWith(QStringLiteral("qudo.html")));
    QCOMPARE(desk.ui.openedAddresses().size(), 2);
}

void TestMainCommands::oneChangeGradesOnce()
{
    Desk desk;
    desk.app.writeFile(QStringLiteral("SysData/BIG_Result/big_result_1478.xml"),
                       OfficialSite::expectedFile(QStringLiteral("big_result_1478.xml")));
    desk.document.setResultAll(true);
    desk.document.replaceSingles(manySingles());
    const CheckPageController &result = desk.document.resultEvaluation();

    desk.document.roundSelection().setRoundNumber(1478);
    quint64 before = result.gradingCount();
    QVERIFY(desk.document.selectPage(MainDocument::PageCheck));
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(result.gradingCount(), before + 1);
    QVERIFY(result.fullResult());

    desk.document.roundSelection().setRoundNumber(1477);
    before = result.gradingCount();
    QVERIFY(desk.document.selectPage(MainDocument::PageCheck));
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(result.gradingCount(), before + 1);

    // One click in the outcome selector.
    const CellGrid &selector = result.multiResult().grid();
    before = result.gradingCount();
    desk.multi.click(1, 0, selector.colLeft(1) + 2, selector.rowTop(2) + 2);
    QCOMPARE(result.gradingCount(), before + 1);
}

// Opening a file tells the window nothing halfway: every change it hears of
// comes after the command has done all of its work.
void TestMainCommands::openTellsTheWindowOnceItEnds()
{
    Desk desk;
    desk.document.replaceSingles({1, 2, 3});
    desk.app.writeFile(QStringLiteral("UserData/QUDO/A-512.csv"), fileText(1500).toLatin1());
    QStringList heard;
    const auto hear = [&](const char *signal) {
        heard << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(QLatin1String(signal))
                     .arg(desk.document.singles().size())
                     .arg(desk.document.currentPage())
                     .arg(desk.document.roundSelection().roundText())
                     .arg(desk.document.currentFile().isEmpty() ? QStringLiteral("-") : QStringLiteral("file"));
    };
    connect(&desk.document, &MainDocument::roundTextChange, this, [&] { hear("text"); });
    connect(&desk.document, &MainDocument::roundChange, this, [&] { hear("round"); });
    connect(&desk.document, &MainDocument::pageChange, this, [&] { hear("page"); });
    connect(&desk.document, &MainDocument::titleChange, this, [&] { hear("title"); });
    connect(&desk.document, &MainDocument::downloadStatesChange, this, [&] { hear("downloads"); });
    desk.commands.files().openPath(desk.app.filePath(QStringLiteral("UserData/QUDO/A-512.csv")));
    QVERIFY(jobsEnded(desk.document));
    QCOMPARE(heard, (QStringList{"text 1500 1 512 file", "round 1500 1 512 file", "downloads 1500 1 512 file",
                                 "page 1500 1 512 file", "title 1500 1 512 file"}));
}

QTEST_GUILESS_MAIN(TestMainCommands)
#include "TestMainCommands.moc"

#include "MainWindowFixture.h"
#include "checkpage/ResultPage.h"
#include "checkpage/WinningSinglesText.h"
#include "common/FakeClipboard.h"
#include "common/HistoryFixtures.h"
#include "common/JobWait.h"
#include "common/TestFiles.h"
#include "gui/GridView.h"
#include "gui/MainWindow.h"
#include "gui/QtColor.h"
#include "gui/WinningSinglesWindow.h"
#include "rounddata/ResultFile.h"
#include "support/WinColor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// The 当せんシングル一覧 window on the real main window: opened from the
// check page's button and the ツール menu, its table after a sort, its two
// exports, and the payout period's colour as days pass.
namespace {

// The outcomes of the stand-in site's result of round 1478.
const QString outcomes = QStringLiteral("10201210210121");

QString missed(int misses)
{
    return HistoryFixtures::missing(outcomes, misses);
}

struct WinnersDesk
{
    WinnersDesk()
    {
        window->show();
        document().openList(CountedSingles::of({singleOf(missed(7)), singleOf(missed(2)), singleOf(outcomes)}),
                            fixture.app.filePath(QStringLiteral("UserData/QUDO/A-1478.csv")));
    }

    MainDocument &document() { return window->document(); }
    WinningSinglesWindow *winners() { return window->findChild<WinningSinglesWindow *>(); }
    QPushButton *button(const QString &name) { return winners()->findChild<QPushButton *>(name); }

    MainWindowFixture fixture{{QStringLiteral("schedule"), QStringLiteral("vote"), QStringLiteral("result")}};
    FakeClipboard clipboard;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(WindowPorts{&fixture.dialogs, &clipboard});
};

QStringList column(const CellGrid &grid, int col)
{
    QStringList captions;
    for (int row = 2; row < grid.rows(); ++row)
        captions.append(grid.caption(col, row));
    return captions;
}

} // namespace

class TestWinningSinglesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensFromTheCheckPageOnly();
    void afterASortTheNumbersSaySo();
    void savesAndCopiesWhatItShows();
    void payoutPeriodTurnsRed_data();
    void payoutPeriodTurnsRed();
};

void TestWinningSinglesWindow::opensFromTheCheckPageOnly()
{
    WinnersDesk desk;
    QAction *item = desk.window->action(QStringLiteral("mnuTool_Winners"));
    QCOMPARE(item->text(), QStringLiteral("当せんシングル一覧(&W)..."));
    QVERIFY(!item->isEnabled());
    item->trigger();
    QVERIFY(!desk.winners());
    desk.window->action(QStringLiteral("mnuView_Menu_2"))->trigger();
    QVERIFY(jobsEnded(desk.document()));
    QVERIFY(item->isEnabled());
    auto *button = desk.window->findChild<QPushButton *>(QStringLiteral("cmdWinners"));
    QCOMPARE(button->text(), QStringLiteral("当せんシングル一覧..."));
    desk.document().revealAll();
    button->click();
    WinningSinglesWindow *winners = desk.winners();
    QVERIFY(winners && winners->isVisible() && winners->isModal());
    QCOMPARE(winners->windowTitle(), QStringLiteral("当せんシングル一覧"));
    const CellGrid &grid = winners->table().grid();
    QCOMPARE(grid.caption(1, 1), QStringLiteral("番号"));
    QCOMPARE(column(grid, 1), (QStringList{"2", "3"}));
    QCOMPARE(column(grid, grid.cols() - 1), (QStringList{"3等", "1等"}));
    QVERIFY(!winners->findChild<QLabel *>(QStringLiteral("lblPayout"))->text().isEmpty());
    QVERIFY(desk.fixture.ui.boxes().isEmpty());
}

void TestWinningSinglesWindow::afterASortTheNumbersSaySo()
{
    WinnersDesk desk;
    desk.window->action(QStringLiteral("mnuView_Menu_2"))->trigger();
    desk.document().revealAll();
    desk.window->action(QStringLiteral("mnuEdit_Sort_Result"))->trigger();
    QVERIFY(jobsEnded(desk.document()));
    const QList<qint32> sorted = desk.document().singles();
    QCOMPARE(sorted.first(), singleOf(outcomes));
    // Showing the sorted list again hid the result; the winners are those of what is shown.
    desk.document().revealAll();
    desk.window->action(QStringLiteral("mnuTool_Winners"))->trigger();
    const CellGrid &grid = desk.winners()->table().grid();
    QCOMPARE(grid.caption(1, 1), QStringLiteral("並び替え後の番号"));
    QCOMPARE(column(grid, 1), (QStringList{"1", "2"}));
    QCOMPARE(column(grid, grid.cols() - 1), (QStringList{"1等", "3等"}));
    QCOMPARE(desk.document().singles(), sorted);
}

void TestWinningSinglesWindow::savesAndCopiesWhatItShows()
{
    WinnersDesk desk;
    desk.window->action(QStringLiteral("mnuView_Menu_2"))->trigger();
    desk.document().revealAll();
    const QList<qint32> before = desk.document().singles();
    desk.window->action(QStringLiteral("mnuTool_Winners"))->trigger();
    WinningSinglesCommands &commands = desk.winners()->commands();
    QCOMPARE(desk.button(QStringLiteral("cmdSave"))->text(), QStringLiteral("CSVに保存..."));
    desk.fixture.dialogs.answer = desk.fixture.app.filePath(QStringLiteral("当せん"));
    desk.button(QStringLiteral("cmdSave"))->click();
    QCOMPARE(desk.fixture.dialogs.asked.last(), QStringLiteral("CSVに保存|CSVファイル(*.csv)|当せんシングル_1478.csv"));
    QCOMPARE(desk.fixture.app.readFile(QStringLiteral("当せん.csv")),
             TestFiles::sjis(WinningSinglesText::csvText(commands.winners(), commands.period())));
    QCOMPARE(desk.button(QStringLiteral("cmdCopy"))->text(), QStringLiteral("コピー"));
    desk.button(QStringLiteral("cmdCopy"))->click();
    QCOMPARE(desk.clipboard.held(), WinningSinglesText::clipboardText(commands.winners()));
    QVERIFY(desk.clipboard.held().startsWith(QStringLiteral("番号\t1\t2\t")));
    QCOMPARE(desk.fixture.ui.boxes().last().text, QStringLiteral("クリップボードへコピーしました"));
    QCOMPARE(desk.document().singles(), before);
    QVERIFY(!desk.document().isModified());
}

void TestWinningSinglesWindow::payoutPeriodTurnsRed_data()
{
    QTest::addColumn<int>("daysBefore");   // the deadline's distance from today
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("ends");
    QTest::newRow("ample time") << 30 << false << "（残り 30 日）";
    QTest::newRow("fewer than 30 days") << 29 << true << "（残り 29 日）";
    QTest::newRow("past the deadline") << -1 << true << "（期限切れ）";
}

void TestWinningSinglesWindow::payoutPeriodTurnsRed()
{
    QFETCH(int, daysBefore);
    WinnersDesk desk;
    ResultFile xml;
    QVERIFY(xml.xmlLoad(xml.getFileName(1478, QString())));
    const QDate deadline = xml.result().refundEnd.date();
    const PayoutPeriod period(xml.result(), deadline.addDays(-daysBefore));
    WinningSinglesWindow window(WinningSinglesCommands(WinningSingles(), period, desk.fixture.dialogs, desk.clipboard,
                                                       QString()),
                                QString(), desk.window.get());
    const QLabel *label = window.findChild<QLabel *>(QStringLiteral("lblPayout"));
    QFETCH(QString, ends);
    QVERIFY2(label->text().endsWith(ends), qPrintable(label->text()));
    QTEST(label->palette().color(QPalette::WindowText) == QtColor::fromWin(WinColor::Red), "red");
}

QTEST_MAIN(TestWinningSinglesWindow)
#include "TestWinningSinglesWindow.moc"

#include "lottery/SingleCode.h"
#include "singles/SingleListStore.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <numeric>

// 元に戻す and やり直し of the list: every kind of change goes back and comes
// again with its frame and file, the list knows whether it differs from its
// file, and the steps kept stay within their bounds.
class TestSingleListHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyChangeGoesBackAndComesAgain_data();
    void everyChangeGoesBackAndComesAgain();
    void modifiedFollowsTheFile_data();
    void modifiedFollowsTheFile();
    void positionsAreFileLinesUntilReordered_data();
    void positionsAreFileLinesUntilReordered();
    void aNewChangeDropsWhatCouldBeRedone();
    void lockedListRefusesBothWays();
    void keepsTheLastTwentySteps();
    void wholeSpaceStepsStayWithinTheMemoryBound();
};

namespace {

using Change = std::function<void(SingleListStore &)>;

struct State
{
    QList<qint32> codes;
    MarkCounts frame;
    QString file;
    bool operator==(const State &) const = default;
};

State stateOf(const SingleListStore &store)
{
    return {store.codes(), store.frame(), store.file()};
}

std::vector<bool> flags(qsizetype size, std::initializer_list<int> set)
{
    std::vector<bool> selected(std::size_t(size), false);
    for (const int index : set)
        selected[std::size_t(index)] = true;
    return selected;
}

QList<qint32> wholeSpace()
{
    QList<qint32> codes(SingleCode::CodeCount);
    std::iota(codes.begin(), codes.end(), 0);
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(Change)

void TestSingleListHistory::everyChangeGoesBackAndComesAgain_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("a mark on the sheet") << Change([](SingleListStore &s) { s.setAt(1, SingleCode::MaxCode); });
    QTest::newRow("追加") << Change([](SingleListStore &s) { s.append(19); });
    QTest::newRow("delete the selected") << Change([](SingleListStore &s) { s.removeSelected(flags(s.count(), {0, 2})); });
    QTest::newRow("delete every single") << Change([](SingleListStore &s) { s.removeSelected(flags(s.count(), {0, 1, 2})); });
    QTest::newRow("sort or clean-up") << Change([](SingleListStore &s) { s.replace({300, 200, 100, 100}); });
    QTest::newRow("開く") << Change([](SingleListStore &s) { s.replaceWithFile(CountedSingles::of({7, 8}), "b.csv"); });
    QTest::newRow("新規作成") << Change([](SingleListStore &s) { s.clear(); });
}

void TestSingleListHistory::everyChangeGoesBackAndComesAgain()
{
    QFETCH(Change, change);
    SingleListStore store;
    store.replaceWithFile(CountedSingles::of({100, 200, 300}), QStringLiteral("a.csv"));
    const State before = stateOf(store);
    change(store);
    const State after = stateOf(store);
    QVERIFY(after != before);
    QCOMPARE(store.frame(), CountedSingles::of(store.codes()).frame);

    QVERIFY(store.undo());
    QCOMPARE(stateOf(store), before);
    QVERIFY(!store.modified());
    QVERIFY(store.redo());
    QCOMPARE(stateOf(store), after);
    QVERIFY(store.undo());
    QVERIFY(store.undo());   // back to before the file was opened
    QCOMPARE(stateOf(store), (State{{}, {}, QString()}));
    QVERIFY(!store.undo());
    QVERIFY(store.redo() && store.redo());
    QCOMPARE(stateOf(store), after);
}

void TestSingleListHistory::modifiedFollowsTheFile_data()
{
    QTest::addColumn<Change>("steps");
    QTest::addColumn<bool>("modified");
    const auto opened = [](SingleListStore &s) { s.replaceWithFile(CountedSingles::of({1, 2}), "a.csv"); };
    QTest::newRow("nothing yet") << Change([](SingleListStore &) {}) << false;
    QTest::newRow("no file, singles entered") << Change([](SingleListStore &s) { s.append(5); }) << true;
    QTest::newRow("no file, entry undone") << Change([](SingleListStore &s) { s.append(5), s.undo(); }) << false;
    QTest::newRow("opened") << Change(opened) << false;
    QTest::newRow("opened, edited") << Change([=](SingleListStore &s) { opened(s), s.setAt(0, 9); }) << true;
    QTest::newRow("opened, edited, undone") << Change([=](SingleListStore &s) { opened(s), s.setAt(0, 9), s.undo(); })
                                            << false;
    QTest::newRow("edited, saved") << Change([=](SingleListStore &s) { opened(s), s.setAt(0, 9), s.markSaved("a.csv"); })
                                   << false;
    QTest::newRow("saved, then undone") << Change([=](SingleListStore &s) {
        opened(s), s.setAt(0, 9), s.markSaved("a.csv"), s.undo();
    }) << true;
    QTest::newRow("opened another, undone to the first") << Change([=](SingleListStore &s) {
        opened(s), s.replaceWithFile(CountedSingles::of({3}), "b.csv"), s.undo();
    }) << false;
    QTest::newRow("edited, opened another, undone") << Change([=](SingleListStore &s) {
        opened(s), s.append(4), s.replaceWithFile(CountedSingles::of({3}), "b.csv"), s.undo();
    }) << true;
    QTest::newRow("saved position dropped by a new change") << Change([=](SingleListStore &s) {
        opened(s), s.append(4), s.markSaved("a.csv"), s.undo(), s.append(6);
    }) << true;
    QTest::newRow("emptied file") << Change([=](SingleListStore &s) { opened(s), s.removeSelected({true, true}); })
                                  << true;
}

void TestSingleListHistory::modifiedFollowsTheFile()
{
    QFETCH(Change, steps);
    SingleListStore store;
    QSignalSpy told(&store, &SingleListStore::documentChange);
    steps(store);
    QTEST(store.modified(), "modified");
    if (store.history().stepCount() > 0)
        QVERIFY(!told.isEmpty());
}

void TestSingleListHistory::positionsAreFileLinesUntilReordered_data()
{
    QTest::addColumn<Change>("steps");
    QTest::addColumn<bool>("fileLines");
    const auto opened = [](SingleListStore &s) { s.replaceWithFile(CountedSingles::of({1, 2, 3}), "a.csv"); };
    const auto sorted = [=](SingleListStore &s) { opened(s), s.replace({3, 2, 1}); };
    QTest::newRow("nothing yet") << Change([](SingleListStore &) {}) << true;
    QTest::newRow("opened") << Change(opened) << true;
    QTest::newRow("a mark changed") << Change([=](SingleListStore &s) { opened(s), s.setAt(1, 9); }) << true;
    QTest::newRow("appended") << Change([=](SingleListStore &s) { opened(s), s.append(9); }) << true;
    QTest::newRow("sorted") << Change(sorted) << false;
    QTest::newRow("sorted, then edited") << Change([=](SingleListStore &s) { sorted(s), s.setAt(0, 9); }) << false;
    QTest::newRow("selected deleted") << Change([=](SingleListStore &s) { opened(s), s.removeSelected({true, false, false}); })
                                      << false;
    QTest::newRow("sort undone") << Change([=](SingleListStore &s) { sorted(s), s.undo(); }) << true;
    QTest::newRow("sort undone and redone") << Change([=](SingleListStore &s) { sorted(s), s.undo(), s.redo(); }) << false;
    QTest::newRow("sorted, saved") << Change([=](SingleListStore &s) { sorted(s), s.markSaved("a.csv"); }) << true;
    QTest::newRow("sorted, saved, sort undone") << Change([=](SingleListStore &s) {
        sorted(s), s.markSaved("a.csv"), s.undo();
    }) << false;
    QTest::newRow("sorted, then opened") << Change([=](SingleListStore &s) {
        sorted(s), s.replaceWithFile(CountedSingles::of({5}), "b.csv");
    }) << true;
    QTest::newRow("sorted, then 新規作成") << Change([=](SingleListStore &s) { sorted(s), s.clear(); }) << true;
    QTest::newRow("opened over a sorted list, undone") << Change([=](SingleListStore &s) {
        sorted(s), s.replaceWithFile(CountedSingles::of({5}), "b.csv"), s.undo();
    }) << false;
}

void TestSingleListHistory::positionsAreFileLinesUntilReordered()
{
    QFETCH(Change, steps);
    SingleListStore store;
    steps(store);
    QTEST(store.positionsAreFileLines(), "fileLines");
}

void TestSingleListHistory::aNewChangeDropsWhatCouldBeRedone()
{
    SingleListStore store;
    store.append(1);
    store.append(2);
    QVERIFY(store.undo());
    QVERIFY(store.canRedo());
    store.append(3);
    QVERIFY(!store.canRedo());
    QVERIFY(!store.redo());
    QCOMPARE(store.codes(), (QList<qint32>{1, 3}));
    QVERIFY(store.undo() && store.undo());
    QCOMPARE(store.codes(), QList<qint32>{});
}

void TestSingleListHistory::lockedListRefusesBothWays()
{
    SingleListStore store;
    store.append(1);
    store.append(2);
    store.undo();
    store.setLocked(true);
    QVERIFY(!store.canUndo() && !store.canRedo());
    QVERIFY(!store.undo() && !store.redo());
    QCOMPARE(store.codes(), QList<qint32>{1});
    store.setLocked(false);
    QVERIFY(store.redo());
    QCOMPARE(store.codes(), (QList<qint32>{1, 2}));
}

void TestSingleListHistory::keepsTheLastTwentySteps()
{
    SingleListStore store;
    for (qint32 code = 0; code < 25; ++code)
        store.append(code);
    QCOMPARE(store.history().stepCount(), SingleListHistory::MaxSteps);
    int undone = 0;
    while (store.undo())
        ++undone;
    QCOMPARE(undone, SingleListHistory::MaxSteps);
    QCOMPARE(store.codes(), (QList<qint32>{0, 1, 2, 3, 4}));
    // With no file, a list that holds singles is unsaved work however it came.
    QVERIFY(store.modified());
}

void TestSingleListHistory::wholeSpaceStepsStayWithinTheMemoryBound()
{
    SingleListStore store;
    const QList<qint32> space = wholeSpace();
    QList<qint32> reversed = space;
    std::reverse(reversed.begin(), reversed.end());
    for (int step = 0; step < 12; ++step)
        store.replace(step % 2 == 0 ? space : reversed);
    QVERIFY(store.history().heldBytes() <= SingleListHistory::MaxBytes);
    const int held = store.history().stepCount();
    QVERIFY2(held >= 9 && held < 12, qPrintable(QString::number(held)));
    // The newest steps are the ones kept, and each brings back its list.
    QVERIFY(store.undo());
    QCOMPARE(store.codes(), space);
    QVERIFY(store.undo());
    QCOMPARE(store.codes(), reversed);
    QCOMPARE(store.frame(), CountedSingles::of(reversed).frame);
}

QTEST_GUILESS_MAIN(TestSingleListHistory)
#include "TestSingleListHistory.moc"

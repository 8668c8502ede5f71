// The check page with every possible single: handing the list over (decode and
// first grading), then regrading after a click in the game-state selector,
// each beside one plain read of the 67 MB mark table in the same run.

#include "checkpage/CheckPageController.h"
#include "lottery/SingleCode.h"
#include "cellgrid/GridSurface.h"
#include "cellgrid/CellGrid.h"
#include "support/LargeTableAllocator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <numeric>
#include <vector>

namespace {

// A picture area that draws nothing and lets the benchmark click its grid.
class SilentSurface final : public GridSurface
{
public:
    ~SilentSurface() override
    {
        if (m_grid)
            m_grid->detachSurface();
    }
    void attachGrid(CellGrid *grid) override { m_grid = grid; }
    void resizeSurface(int, int) override {}
    bool isSurfaceVisible() const override { return true; }
    void setSurfaceVisible(bool) override {}
    int surfaceLeft() const override { return 0; }
    int surfaceTop() const override { return 0; }
    void moveSurface(int, int) override {}
    void setFontSize(double) override {}
    void drawCells(const QList<GridCellDrawing> &) override {}
    int popupMenu(const QStringList &) override { return -1; }

    void clickCell(int col, int row)
    {
        const int x = m_grid->colLeft(col) + m_grid->colWidth(col) / 2;
        const int y = m_grid->rowTop(row) + m_grid->rowHeight(row) / 2;
        m_grid->mouseDown(1, 0, x, y);
        m_grid->mouseUp(1, 0, x, y);
    }

private:
    CellGrid *m_grid = nullptr;
};

// Processor time as well as wall time: the machine may be shared.
struct Timing
{
    double wallMs;
    double cpuMs;
};

template<typename Work>
Timing timed(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu = std::clock();
    work();
    return {timer.nsecsElapsed() / 1e6, double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC};
}

// One pass over the whole mark table, eight bytes at a time.
quint64 readMarkTable(const ResultGrader &grader)
{
    quint64 sum = 0;
    for (int match = 0; match < ResultGrader::Matches; ++match) {
        const std::span<const quint8> marks = grader.marksOfMatch(match);
        std::size_t at = 0;
        for (; at + 8 <= marks.size(); at += 8) {
            quint64 word;
            std::memcpy(&word, marks.data() + at, sizeof word);
            sum += word;
        }
        for (; at < marks.size(); ++at)
            sum += marks[at];
    }
    return sum;
}

double best(std::vector<Timing> runs)
{
    return std::min_element(runs.begin(), runs.end(), [](const Timing &a, const Timing &b) {
               return a.wallMs < b.wallMs;
           })->wallMs;
}

} // namespace

int main(int argc, char **argv)
{
    // The application folder, where the assumption files would go, needs the application object.
    QCoreApplication application(argc, argv);
    std::vector<qint32> singles(SingleCode::CodeCount);
    std::iota(singles.begin(), singles.end(), 0);
    ResultData result;
    result.roundNumber = 1478;
    for (int match = 1; match <= 14; ++match)
        result.game[std::size_t(match)].Outcome = quint8((match * 7) % 3);

    SilentSurface grid, grade, multi, count, confirmed;
    CheckPageController page;
    const ViewAttachment attached = page.attach(&grid, &grade, &multi, &count, &confirmed, {});
    page.setResultData(1478, {}, result, true);

    std::vector<Timing> handOvers;
    for (int run = 0; run < 3; ++run) {
        handOvers.push_back(timed([&] { page.setSingle(qint32(singles.size()), singles); }));
        std::printf("SetSingle of %zu singles (decode and first grading): %.1f ms (processor %.1f ms)\n",
                    singles.size(), handOvers.back().wallMs, handOvers.back().cpuMs);
    }

    std::vector<Timing> reads;
    quint64 sum = 0;
    for (int run = 0; run < 5; ++run)
        reads.push_back(timed([&] { sum += readMarkTable(page.grader()); }));

    // Each click takes back or restores the official result of match 1; the
    // selector's columns stand for "1", "0", "2".
    const quint8 outcome = result.game[1].Outcome;
    const int column = outcome == 1 ? 1 : outcome == 0 ? 2 : 3;
    std::vector<Timing> regrades;
    for (int run = 0; run < 10; ++run)
        regrades.push_back(timed([&] { multi.clickCell(column, 2); }));

    // The grading alone, on a copy of the page's table.
    ResultGrader grader;
    grader.resize(qint32(singles.size()));
    grader.decode(singles, 0, qint32(singles.size()));
    const HitTable hits = ResultGrader::makeHitTable(page.multiResult().getValue());
    std::vector<Timing> gradings;
    for (int run = 0; run < 10; ++run)
        gradings.push_back(timed([&] { grader.grade(hits); }));

    const double read = best(reads);
    const double regrade = best(regrades);
    std::printf("plain read of the %zu-byte mark table: best %.1f ms of %zu (checksum %llu)\n",
                singles.size() * 14, read, reads.size(), (unsigned long long)sum);
    std::printf("regrade after a selector click: best %.1f ms of %zu, %.2f times the read (goal: within 3)\n",
                regrade, regrades.size(), regrade / read);
    std::printf("grading alone: best %.1f ms of %zu\n", best(gradings), gradings.size());
    std::printf("SetSingle: best %.1f ms (goal: under 1000 ms)\n", best(handOvers));
    // The first hand-over of a fresh process takes the mark table's memory
    // from the system; the later ones reuse it.
    const std::vector<Timing> later(handOvers.begin() + 1, handOvers.end());
    std::printf("first SetSingle: %.1f ms, %.2f times the best later one (goal: under 100 ms)\n",
                handOvers.front().wallMs, handOvers.front().wallMs / best(later));
    // What the system charges for memory it hands out fresh, the mark
    // table's size taken and touched once more: on some machines (virtual
    // ones above all) this alone exceeds the later hand-overs.
    const std::size_t tableBytes = singles.size() * 14;
    const Timing fresh = timed([&] {
        void *memory = LargeTable::allocate(tableBytes);
        std::memset(memory, 1, tableBytes);
        LargeTable::deallocate(memory, tableBytes);
    });
    std::printf("  reference: %zu bytes of fresh memory taken and touched: %.1f ms\n", tableBytes, fresh.wallMs);
    std::printf("singles with all 14 right after the last click: %d\n", page.counts()[0]);
    return 0;
}

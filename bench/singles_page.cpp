// The singles page with the largest list there can be: every one of the
// 4,782,969 singles twice, shuffled (9,565,938 codes). A page move through
// the real views (sheet and estimate table, painted), then the whole-list
// work the main window does: hand the list to the controller, recount the
// single frame, remove the duplicates and recount again. Peak memory is read
// from the process's resource usage.

#include "../tests/common/EstimateReference.h"
#include "gui/GridView.h"
#include "gui/SingleSheetView.h"
#include "lottery/SingleCode.h"
#include "singles/DuplicateSingles.h"
#include "singles/SinglesPageController.h"
#include "singles/FrameCounter.h"
#include "support/Ui.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Boxes are counted, not shown: the benchmark runs unattended.
class CountingUi final : public Ui
{
public:
    Answer showMessage(Icon, const QString &, const QString &text, Buttons) override
    {
        lastText = text;
        return Answer::Ok;
    }
    void setBusy(bool) override {}
    QString lastText;
};

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Processor time of this thread: what the work costs when other programs
// share the processors.
double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Wall and processor time of one step.
struct Step
{
    double wall = 0;
    double processor = 0;
};

template<typename Work>
Step measure(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    const double processor = processorMilliseconds();
    work();
    return {milliseconds(timer), processorMilliseconds() - processor};
}

void print(const char *what, const Step &step)
{
    std::printf("  %-34s %8.1f ms (processor %.1f ms)\n", what, step.wall, step.processor);
}

QList<qint32> everySingleTwiceShuffled()
{
    QList<qint32> singles;
    singles.reserve(2 * qsizetype(SingleCode::CodeCount));
    for (int round = 0; round < 2; ++round)
        for (qint32 code = 0; code < SingleCode::CodeCount; ++code)
            singles.append(code);
    std::mt19937 random(1478);
    std::shuffle(singles.begin(), singles.end(), random);
    return singles;
}

struct Page
{
    SingleListStore list;
    SingleSheetView sheet;
    GridView count;
    GridView estimates;
    SinglesPageController singles{list};
};

void pageMoves(Page &page, const QList<qint32> &list)
{
    page.list.replace(list);
    page.singles.movePage(0);
    page.sheet.show();
    page.estimates.show();
    QApplication::processEvents();

    constexpr int Moves = 2000;
    std::mt19937 random(7);
    std::uniform_int_distribution<qint32> anyPage(0, page.singles.lastPage());
    std::vector<double> times;
    QElapsedTimer all;
    all.start();
    const double processorStart = processorMilliseconds();
    for (int move = 0; move < Moves; ++move) {
        QElapsedTimer one;
        one.start();
        page.singles.movePage(anyPage(random));
        // Painted now, not at the next turn of the event loop.
        page.sheet.repaint();
        page.estimates.repaint();
        times.push_back(milliseconds(one));
    }
    const double total = milliseconds(all);
    const double processor = processorMilliseconds() - processorStart;
    std::sort(times.begin(), times.end());
    std::printf("page move, ten slots, sheet and estimate table painted (goal: under 2 ms)\n");
    std::printf("  %d moves to random pages: average %.3f ms (processor %.3f ms), median %.3f ms,\n"
                "  99th percentile %.3f ms, slowest %.3f ms\n",
                Moves, total / Moves, processor / Moves, times[times.size() / 2], times[times.size() * 99 / 100],
                times.back());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CountingUi ui;
    Ui::install(&ui);

    QList<qint32> list = everySingleTwiceShuffled();
    const long listKilobytes = long(list.size() * qsizetype(sizeof(qint32)) / 1024);
    Page page;
    page.sheet.giveMarkPictures(page.singles.sheet());
    const ViewAttachment attached = page.singles.attach(&page.sheet, &page.count, &page.estimates);
    page.singles.setVoteData(EstimateReference::realisticVotes(1478, 2025));
    // The list is handed over once before the peak is read: the store's
    // share of it is part of the baseline, as in the running program.
    page.list.replace({});
    const long before = peakKilobytes();

    std::printf("%lld singles: every single twice, shuffled (%ld KB of codes)\n", (long long)list.size(),
                listKilobytes);
    MarkCounts frame{};
    std::optional<QList<qint32>> kept;
    const Step setSingle = measure([&] { page.list.replace(list); });
    const Step recount = measure([&] { FrameCounter::getSingleFrame(qint32(list.size()), list, frame); });
    const Step removal = measure([&] { kept = DuplicateSingles::remove(list); });
    const Step recountKept = measure([&] { FrameCounter::getSingleFrame(qint32(kept->size()), *kept, frame); });
    const long after = peakKilobytes();

    std::printf("whole list (goal: together under 200 ms)\n");
    print("list replaced, frame counted, page shown", setSingle);
    print("frame recount", recount);
    print("duplicate removal", removal);
    print("frame recount of the kept list", recountKept);
    print("together", {setSingle.wall + recount.wall + removal.wall + recountKept.wall,
                       setSingle.processor + recount.processor + removal.processor + recountKept.processor});
    std::printf("  %lld singles kept\n", (long long)kept->size());
    std::printf("  message: %s\n", qPrintable(QString(ui.lastText).replace(QStringLiteral("\r\n"), QStringLiteral(" / "))));
    std::printf("  frame check: every match counts %d singles\n", frame[0][0] + frame[1][0] + frame[2][0]);

    const double extra = double(after - before) * 1024;
    std::printf("peak memory (goal: at most 4 bytes per single beyond the list)\n");
    std::printf("  peak resident %ld KB before, %ld KB after: %.0f KB more\n", before, after, extra / 1024);
    std::printf("  %.2f bytes per single of the list (%lld), %.2f per different single (%d)\n",
                extra / double(list.size()), (long long)list.size(), extra / SingleCode::CodeCount,
                SingleCode::CodeCount);

    pageMoves(page, list);
    return 0;
}

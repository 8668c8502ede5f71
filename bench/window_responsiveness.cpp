// How long the main window goes unanswered while long work runs: the real
// main window (offscreen) with a probe timer ticking every millisecond on
// its thread; for each operation on the whole space of 4,782,969 singles the
// longest gap between two ticks and the operation's total time, from the
// command until its result is shown. The goal: no gap longer than 50 ms.
//
//   bench_window_responsiveness [runs]

#include "app/FileDialogs.h"
#include "app/HistoryCommands.h"
#include "app/MainCommands.h"
#include "app/MainDocument.h"
#include "gui/MenuCommands.h"
#include "gui/QtUi.h"
#include "gui/Startup.h"
#include "gui/MainWindow.h"
#include "lottery/SingleCode.h"
#include "singles/SinglesCsvFile.h"
#include "support/AppFolder.h"
#include "HistorySeason.h"
#include "WindowAppFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// The window's own port, except that a box is answered at once: a box
// waits for the user, not for the work.
class AnsweringUi final : public Ui
{
public:
    explicit AnsweringUi(QtUi &window)
        : m_window(window)
    {
    }
    Answer showMessage(Icon, const QString &, const QString &, Buttons buttons) override
    {
        return firstButton(buttons);
    }
    void setBusy(bool busy) override { m_window.setBusy(busy); }
    void showProgress(const QString &message) override { m_window.showProgress(message); }
    void setProgressMessage(const QString &message) override { m_window.setProgressMessage(message); }
    void setProgressMax(qint32 max) override { m_window.setProgressMax(max); }
    void setProgressValue(qint32 value) override { m_window.setProgressValue(value); }
    void closeProgress() override { m_window.closeProgress(); }
    void setProgressStoppable(bool stoppable) override { m_window.setProgressStoppable(stoppable); }
    bool progressStopRequested() const override { return m_window.progressStopRequested(); }
    void setProgressStopAction(std::function<void()> action) override
    {
        m_window.setProgressStopAction(std::move(action));
    }

private:
    QtUi &m_window;
};

class SeasonDialog final : public FileDialogs
{
public:
    explicit SeasonDialog(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString openFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &, const QString &) override { return {}; }
    QString folderName(const QString &, const QString &) override { return m_folder; }

private:
    QString m_folder;
};

// The longest time between two ticks of a timer that asks for one every
// millisecond.
class Probe
{
public:
    Probe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
    }
    void setRunning(bool running)
    {
        if (running)
            m_timer.start();
        else
            m_timer.stop();
    }
    void reset()
    {
        m_last = m_clock.nsecsElapsed();
        m_longest = 0;
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

struct Figures
{
    double longestGap = 0;
    double total = 0;
};

// The command, then the window's loop until the document is idle again and
// what changed is shown. The gaps come from runs with the probe ticking; the
// total from runs without it, since a timer that wakes the window's thread
// every millisecond takes time from the work on a machine with few cores.
Figures measure(Probe &probe, MainDocument &document, const std::function<void()> &prepareRun,
                const std::function<void()> &command, int runs)
{
    const auto idle = [&] {
        while (document.busy())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    };
    std::vector<double> gaps;
    std::vector<double> totals;
    for (int run = 0; run < 2 * runs; ++run) {
        const bool probed = run % 2 == 0;
        prepareRun();
        idle();
        probe.setRunning(probed);
        QElapsedTimer timer;
        timer.start();
        probe.reset();
        command();
        idle();
        if (probed)
            gaps.push_back(probe.longestMs());
        else
            totals.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    probe.setRunning(false);
    std::sort(gaps.begin(), gaps.end());
    std::sort(totals.begin(), totals.end());
    return {gaps[gaps.size() / 2], totals[totals.size() / 2]};
}

void print(const char *what, const Figures &figures)
{
    std::printf("  %-40s longest gap %7.1f ms %-4s  total %8.1f ms\n", what, figures.longestGap,
                figures.longestGap <= 50.0 ? "" : "(!)", figures.total);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir folder;
    prepare(folder.path());
    AppFolder::setPath(folder.path());
    QtUi windowUi;
    AnsweringUi ui(windowUi);
    Ui::install(&ui);
    const auto window = Startup::showMainWindow();
    if (!window)
        return 2;
    windowUi.setMainWindow(window.get());
    QApplication::processEvents();

    QList<qint32> space(SingleCode::MaxCode + 1);
    std::iota(space.begin(), space.end(), 0);
    QDir().mkpath(folder.path() + QStringLiteral("/Lists"));
    const QString path = folder.path() + QStringLiteral("/Lists/A-1478.csv");
    if (!SinglesCsvFile().csvSave(path, space))
        return 3;
    const QString season = folder.path() + QStringLiteral("/Season");
    QDir().mkpath(season);
    writeSeason(season);

    MainDocument &document = window->document();
    MainCommands &commands = window->commands().commands();
    SeasonDialog seasonDialog(season);
    HistoryCommands history(document, seasonDialog);
    Probe probe;
    const auto nothing = [] {};
    const auto wholeSpace = [&] { document.replaceSingles(space); };

    std::printf("the main window answering while it works on the whole space (4,782,969 singles),\n"
                "median of %d runs (offscreen; the gap: a probe timer asks for a tick every 1 ms, goal 50 ms;\n"
                "the total: from the command until its result is shown, in runs without the probe)\n",
                runs);
    print("開く of the whole-space CSV", measure(probe, document, [&] { document.selectPage(MainDocument::PageHome); },
                                                 [&] { commands.files().openPath(path); }, runs));
    print("grading on the check page", measure(probe, document, [&] {
        document.selectPage(MainDocument::PageHome);
        QList<qint32> reversed(space.rbegin(), space.rend());
        document.replaceSingles(reversed);
    }, [&] { document.selectPage(MainDocument::PageCheck); }, runs));
    document.selectPage(MainDocument::PageSingles);
    const char *kinds[] = {"estimate", "marks", "popularity"};
    for (int kind = MainCommands::ByEstimate; kind <= MainCommands::ByPopularity; ++kind)
        for (int item = 0; item < 3; ++item) {
            const QByteArray what = QByteArray("sort by ") + kinds[kind - 1] + ' ' + QByteArray::number(item + 1);
            print(what.constData(), measure(probe, document, wholeSpace, [&] {
                commands.sort(MainCommands::SortKind(kind), item, item % 2 == 0);
            }, runs));
        }
    document.selectPage(MainDocument::PageCheck);
    print("sort by hits (当せん数順)", measure(probe, document, [&] {
        wholeSpace();
        document.selectPage(MainDocument::PageCheck);
    }, [&] { commands.sortByHits(false); }, runs));
    document.selectPage(MainDocument::PageHome);
    print("duplicate removal of a doubled list", measure(probe, document, [&] {
        document.replaceSingles(space + space);
        document.selectPage(MainDocument::PageHome);
    }, [&] { commands.removeDuplicates(); }, runs));
    document.selectPage(MainDocument::PageHome);
    print("上書き保存 of the whole space", measure(probe, document, [&] {
        wholeSpace();
        document.setCurrentFile(path);
    }, [&] { commands.files().save(); }, runs));
    print("収支履歴 of 300 files", measure(probe, document, nothing, [&] { history.chooseFolder(); }, runs));
    std::printf("  (the 収支履歴 lists %lld rows)\n", static_cast<long long>(history.rows().size()));
    return 0;
}

// The 収支履歴 of 300 singles files of 10,000 singles each (3,000,000 in all),
// each round with its result file: listing, reading, grading and totalling
// them, against plainly loading the same files with the CSV reader, from one
// run. The goal: the 収支履歴 takes at most 1.5 times the plain loads.
//
//     bench_history_scan [runs]

#include "HistorySeason.h"
#include "history/HistoryFiles.h"
#include "history/HistoryReport.h"
#include "lottery/SingleCode.h"
#include "lottery/LotteryRules.h"
#include "rounddata/ResultFile.h"
#include "singles/SinglesCsvFile.h"
#include "support/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double plainLoads(const QList<HistoryFile> &files, qint64 &singles)
{
    QElapsedTimer timer;
    timer.start();
    singles = 0;
    SinglesCsvFile csv;
    for (const HistoryFile &file : files) {
        qint32 count = 0;
        std::vector<qint32> list;
        csv.csvLoad(file.path, count, list);
        singles += count;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

double history(const QString &folder, qint64 &singles, qint64 &balance)
{
    QElapsedTimer timer;
    timer.start();
    const QList<HistoryRow> rows = HistoryReport::build(HistoryFiles::find({folder}));
    const HistoryTotals totals = HistoryReport::totals(rows);
    singles = totals.singles;
    balance = totals.balance.roundedWholeUnits();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir root;
    AppFolder::setPath(root.path());
    const QString folder = root.filePath(QStringLiteral("UserData/QUDO"));
    QDir().mkpath(folder);
    std::printf("writing %d files of %d singles and their results...\n", Files, SinglesPerFile);
    writeSeason(folder);
    const QList<HistoryFile> files = HistoryFiles::find({folder});

    qint64 loaded = 0;
    qint64 graded = 0;
    qint64 balance = 0;
    plainLoads(files, loaded);   // the files in the page cache for both
    std::vector<double> plain;
    std::vector<double> scanned;
    for (int run = 0; run < runs; ++run) {
        plain.push_back(plainLoads(files, loaded));
        scanned.push_back(history(folder, graded, balance));
        std::printf("run %d: CSV reader %8.1f ms   収支履歴 %8.1f ms   ratio %.2f\n", run + 1, plain.back(),
                    scanned.back(), scanned.back() / plain.back());
    }
    std::printf("singles: loaded %lld, graded %lld; balance %lld yen\n", static_cast<long long>(loaded),
                static_cast<long long>(graded), static_cast<long long>(balance));
    std::printf("median of %d runs: CSV reader %.1f ms, 収支履歴 %.1f ms, ratio %.2f (goal at most 1.50)\n", runs,
                median(plain), median(scanned), median(scanned) / median(plain));
    AppFolder::setPath(QString());
    return 0;
}

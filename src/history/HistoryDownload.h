#pragma once

#include "acquisition/DownloadFailure.h"
#include "support/Completion.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

class BusyPointer;
class ProgressScope;
class ResultWorkflow;

// Downloads the results of many rounds in one go through the program's
// result download (same address, same file, same rules): one round at a
// time, at least a second between two requests, with the progress window
// naming the round and its "中止" button, which stops after the current
// round. Nothing is asked per round; every result is kept as it comes, so a
// stop or a server that goes away loses nothing already downloaded. One box
// at the end tells how it went. The window's thread runs on throughout.
class HistoryDownload
{
public:
    struct Summary
    {
        int downloaded = 0;
        int unpublished = 0;
        int failed = 0;
        bool stopped = false;      // the user pressed 中止
        bool unreachable = false;  // offline, or the server stopped answering
        // Why the last failed round failed; the box names it when the
        // server stopped answering.
        DownloadFailure lastFailure;
    };

    // Two failures in a row mean the server is not answering: the rest is
    // not asked for.
    static constexpr int FailuresOfDeadServer = 2;

    HistoryDownload();
    ~HistoryDownload();
    HistoryDownload(const HistoryDownload &) = delete;
    HistoryDownload &operator=(const HistoryDownload &) = delete;

    // Milliseconds between the end of one request and the start of the next.
    void setInterval(int milliseconds) { m_pause.setInterval(milliseconds); }

    // The rounds in the order given; then the box, then done(true) when
    // some round's result was downloaded (summary() tells all). Without
    // rounds, a box says there is nothing to download, and done comes before
    // the call returns.
    void run(const QList<qint32> &rounds, Completion done);
    const Summary &summary() const { return m_summary; }
    static QString summaryText(const Summary &summary);

private:
    void downloadNext();
    void countRound(qint32 round, bool valid);
    void end();
    void tell();

    QTimer m_pause;
    QList<qint32> m_rounds;
    qsizetype m_next = 0;
    int m_failuresInARow = 0;
    Summary m_summary;
    Completion m_done;
    std::unique_ptr<BusyPointer> m_busy;
    std::unique_ptr<ProgressScope> m_progress;
    std::unique_ptr<ResultWorkflow> m_workflow;
};

#pragma once

#include "app/LatestRoundSearch.h"
#include "app/RequestPause.h"
#include "support/Completion.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class BusyPointer;
class MainDocument;
class ProgressScope;
class ScheduleWorkflow;

// 最新回を確認: asks the official site for the schedules of the rounds after
// the highest round the program knows (its round files and singles files,
// and the round box) through the schedule download, one request at a time
// with a pause between two, and puts the last published round into the
// round box. Nothing is asked per round; a schedule that comes is kept as
// the round file, as any schedule download keeps it. The progress window's
// 中止 stops after the current request and still selects what was found.
// A failed request ends the run with the download's failure box.
class LatestRoundProbe
{
public:
    explicit LatestRoundProbe(MainDocument &document);
    ~LatestRoundProbe();
    LatestRoundProbe(const LatestRoundProbe &) = delete;
    LatestRoundProbe &operator=(const LatestRoundProbe &) = delete;

    RequestPause &pause() { return m_pause; }

    // done(true) when the round box was moved to a newer round. Refused
    // (done(false) at once) while the document is busy.
    void start(Completion done = {});
    // The round the run starts from: the highest held or shown.
    qint32 knownRound() const;

private:
    void askNext();
    void onAnswer(qint32 round, bool published);
    // failedRound: the round whose request failed, 0 when none did.
    void finish(qint32 failedRound);
    void tellNothingNewer() const;

    MainDocument &m_document;
    RequestPause m_pause;
    qint32 m_known = 0;
    std::optional<LatestRoundSearch> m_search;
    std::unique_ptr<ScheduleWorkflow> m_workflow;
    std::unique_ptr<ProgressScope> m_progress;
    std::unique_ptr<BusyPointer> m_busy;
    Completion m_done;
};

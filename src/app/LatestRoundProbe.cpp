#include "app/LatestRoundProbe.h"

#include "acquisition/ScheduleWorkflow.h"
#include "app/HeldRounds.h"
#include "app/MainDocument.h"
#include "app/OfficialDownloads.h"
#include "support/AppFolder.h"
#include "support/ProgressScope.h"
#include "support/Ui.h"

#include <algorithm>
#include <utility>

namespace {

const QString title = QStringLiteral(" 開催情報");

} // namespace

LatestRoundProbe::LatestRoundProbe(MainDocument &document)
    : m_document(document)
{
}

LatestRoundProbe::~LatestRoundProbe() = default;

qint32 LatestRoundProbe::knownRound() const
{
    const qint32 held = HeldRounds::latest(AppFolder::path(), m_document.userFolder());
    // A first start's 第1回 with nothing held says nothing of the season:
    // the run doubles from round 1 instead of asking every round in turn.
    if (held <= 0 && m_document.roundNumber() <= 1)
        return 0;
    return std::max(held, m_document.roundNumber());
}

void LatestRoundProbe::start(Completion done)
{
    if (!OfficialDownloads::beginCommand(m_document, done))
        return;
    m_done = std::move(done);
    m_known = knownRound();
    m_search.emplace(m_known);
    m_busy = std::make_unique<BusyPointer>();
    m_progress = std::make_unique<ProgressScope>(QStringLiteral("最新の開催回を確認中"));
    m_progress->allowStop();
    // 中止 during the pause between two requests ends the run at once.
    m_progress->setStopAction([this] { m_pause.cutShort(); });
    m_workflow = std::make_unique<ScheduleWorkflow>();
    m_workflow->initialize();
    // The progress window names the round asked for: no log window per
    // request, and no box about a round file, which would stop the run.
    m_workflow->setProgressOpen(false);
    m_workflow->setQuiet(true);
    askNext();
}

void LatestRoundProbe::askNext()
{
    const qint32 round = m_search->next();
    if (round <= 0 || m_progress->stopRequested()) {
        finish(0);
        return;
    }
    m_progress->setMessage(u'第' + QString::number(round) + QStringLiteral("回 開催情報を確認中"));
    m_workflow->getSchedule(round, m_document.group(), ScheduleWorkflow::FromFile | ScheduleWorkflow::FromSite, false,
                            [this, round](bool valid) { onAnswer(round, valid || m_workflow->noGame()); });
}

void LatestRoundProbe::onAnswer(qint32 round, bool published)
{
    // A page that did not come or did not read says nothing of the rounds
    // after it: the run ends with the download's own failure box.
    if (!published && !m_workflow->unpublished()) {
        finish(round);
        return;
    }
    m_search->tell(published);
    if (m_search->next() <= 0 || m_progress->stopRequested())
        finish(0);
    else
        m_pause.wait([this] { askNext(); });
}

// The progress window closes before a box tells how it went.
void LatestRoundProbe::finish(qint32 failedRound)
{
    m_pause.cancel();
    const bool stopped = m_progress->stopRequested();
    m_progress->setStopAction({});
    m_progress.reset();
    m_busy.reset();
    const qint32 latest = m_search->latest();
    if (failedRound > 0)
        m_workflow->falseDialog(failedRound);
    else if (latest <= 0 && !stopped)
        tellNothingNewer();
    if (latest > 0)
        m_document.roundSelection().setRoundNumber(latest);
    OfficialDownloads::endCommand(m_document, m_done, latest > 0);
}

void LatestRoundProbe::tellNothingNewer() const
{
    const QString text = m_known > 0 ? u'第' + QString::number(m_known) + QStringLiteral("回より後の開催回は発表されていません。")
                                     : QStringLiteral("発表されている開催回はありません。");
    Ui::instance().showMessage(Ui::Icon::Information, title, text);
}

#include "app/DownloadAll.h"

#include "app/OfficialDownloads.h"

#include "app/MainDocument.h"
#include "support/Ui.h"

#include <algorithm>
#include <utility>

namespace {

const QString title = QStringLiteral(" まとめてダウンロード");

// A server that did not answer will not answer the next request either.
bool unreachable(const DownloadFailure &failure)
{
    return failure.kind() == DownloadFailure::Kind::CannotConnect || failure.kind() == DownloadFailure::Kind::NoAnswer;
}

} // namespace

DownloadAll::DownloadAll(MainDocument &document)
    : m_document(document)
{
}

DownloadAll::~DownloadAll() = default;

void DownloadAll::start(Completion done)
{
    if (!OfficialDownloads::beginCommand(m_document, done))
        return;
    m_done = std::move(done);
    m_items = Items();
    if (!OfficialDownloads(m_document).checkRoundSet() || !confirm()) {
        OfficialDownloads::endCommand(m_document, m_done, false);
        return;
    }
    m_round = m_document.roundNumber();
    m_missing = OfficialDownloads(m_document).missing();
    m_step = 0;
    m_requested = false;
    m_unreachable.clear();
    m_stopped = false;
    m_busy = std::make_unique<BusyPointer>();
    m_document.roundSelection().setExplainFailures(false);
    runStep();
}

// One question for all that is to be downloaded, and none when nothing is.
bool DownloadAll::confirm() const
{
    if (!m_document.state().downloadMessage)
        return true;
    const std::array<bool, KindCount> missing = OfficialDownloads(m_document).missing();
    QStringList kinds;
    for (int kind = 0; kind < KindCount; ++kind) {
        if (missing[std::size_t(kind)])
            kinds << m_document.roundSelection().workflow(kind).kindWord();
    }
    return kinds.isEmpty()
        || Ui::instance().askYesNo(title, QStringLiteral("インターネットより ") + kinds.join(u'・')
                                              + QStringLiteral(" をダウンロードします。よろしいですか？"));
}

void DownloadAll::runStep()
{
    while (m_step < KindCount && settleWithoutRequest(m_step))
        ++m_step;
    if (m_step >= KindCount) {
        finish();
        return;
    }
    const int kind = m_step;
    if (!std::exchange(m_requested, true)) {
        request(kind);
        return;
    }
    m_pause.wait([this, kind] { request(kind); });
}

bool DownloadAll::settleWithoutRequest(int kind)
{
    RoundSelection &round = m_document.roundSelection();
    Item &item = m_items[std::size_t(kind)];
    if (m_stopped)
        item.outcome = Outcome::Stopped;
    else if (!m_missing[std::size_t(kind)])
        item.outcome = Outcome::AlreadyThere;
    else if (round.roundNumber() != m_round)
        item = {Outcome::Failed, QStringLiteral("開催回が変わりました")};
    else if (round.noGame())
        item.outcome = Outcome::NotHeld;
    else if (!m_unreachable.isEmpty())
        item = {Outcome::Failed, m_unreachable};
    else if (kind == 1 && !round.checkScheduleFile())
        item = m_items[0].outcome == Outcome::Unpublished ? Item{Outcome::Unpublished, {}}
                                                         : Item{Outcome::Failed, QStringLiteral("開催情報がありません")};
    else
        return false;
    return true;
}

void DownloadAll::request(int kind)
{
    const Completion stepEnd = [this, kind](bool took) { onStepEnd(kind, took); };
    RoundSelection &round = m_document.roundSelection();
    if (kind == 0)
        round.getSchedule(false, stepEnd);
    else if (kind == 1)
        round.getVote(false, stepEnd);
    else
        round.getResult(false, stepEnd);
}

void DownloadAll::onStepEnd(int kind, bool took)
{
    const RoundSelection &round = m_document.roundSelection();
    const RoundWorkflow &workflow = round.workflow(kind);
    Item &item = m_items[std::size_t(kind)];
    if (took)
        item.outcome = kind == 1 && !round.checkVoteFile() ? Outcome::DownloadedNotKept : Outcome::Downloaded;
    else if (workflow.unpublished())
        item.outcome = Outcome::Unpublished;
    else if (workflow.failure().stopped())
        m_stopped = true;
    else {
        item = {Outcome::Failed, workflow.failure().reason()};
        if (unreachable(workflow.failure()))
            m_unreachable = item.reason;
    }
    ++m_step;
    runStep();
}

void DownloadAll::finish()
{
    m_pause.cancel();
    m_document.roundSelection().setExplainFailures(true);
    m_busy.reset();
    const bool failed = std::any_of(m_items.cbegin(), m_items.cend(),
                                    [](const Item &item) { return item.outcome == Outcome::Failed; });
    Ui::instance().showMessage(failed ? Ui::Icon::Warning : Ui::Icon::Information, title, summaryText());
    const bool downloaded = std::any_of(m_items.cbegin(), m_items.cend(), [](const Item &item) {
        return item.outcome == Outcome::Downloaded || item.outcome == Outcome::DownloadedNotKept;
    });
    OfficialDownloads::endCommand(m_document, m_done, downloaded);
}

QString DownloadAll::summaryText() const
{
    QString text = u'第' + QString::number(m_round) + u'回';
    for (int kind = 0; kind < KindCount; ++kind)
        text += QStringLiteral("\r\n") + m_document.roundSelection().workflow(kind).kindWord() + u'：'
              + outcomeText(m_items[std::size_t(kind)]);
    return text;
}

QString DownloadAll::outcomeText(const Item &item)
{
    switch (item.outcome) {
    case Outcome::Downloaded: return QStringLiteral("ダウンロードしました");
    case Outcome::DownloadedNotKept: return QStringLiteral("ダウンロードしました（販売中の状況のため保存していません）");
    case Outcome::AlreadyThere: return QStringLiteral("取得済み");
    case Outcome::Unpublished: return QStringLiteral("未発表");
    case Outcome::NotHeld: return QStringLiteral("開催されません");
    case Outcome::Failed:
        return item.reason.isEmpty() ? QStringLiteral("失敗") : QStringLiteral("失敗: ") + item.reason;
    case Outcome::Stopped: break;
    }
    return QStringLiteral("中止しました");
}

#include "app/OfficialDownloads.h"

#include "app/MainDocument.h"
#include "support/AppInfo.h"
#include "support/Ui.h"

#include <utility>

std::array<bool, 3> OfficialDownloads::enabled() const
{
    if (m_document.busy())
        return {false, false, false};
    return missing();
}

// A round file that exists but could not be read is replaced by a download,
// so it counts as missing.
std::array<bool, 3> OfficialDownloads::missing() const
{
    const RoundSelection &round = m_document.roundSelection();
    const bool held = m_document.roundNumber() > 0 && !round.noGame();
    return {!round.checkScheduleFile() || (held && round.schedule().roundNumber <= 0),
            !round.checkVoteFile() || (held && round.vote().roundNumber <= 0),
            !round.checkResultFile() || (held && round.result().roundNumber <= 0)};
}

bool OfficialDownloads::beginCommand(MainDocument &document, const Completion &done)
{
    if (document.busy()) {
        if (done)
            done(false);
        return false;
    }
    document.beginDownload();
    return true;
}

void OfficialDownloads::endCommand(MainDocument &document, Completion &done, bool outcome)
{
    document.endDownload();
    if (Completion finished = std::exchange(done, {}))
        finished(outcome);
}

void OfficialDownloads::start(int index, Completion done)
{
    if (!beginCommand(m_document, done))
        return;
    const Completion finish = [&document = m_document, done = std::move(done)](bool took) mutable {
        endCommand(document, done, took);
    };
    if (!checkRoundSet()) {
        finish(false);
        return;
    }
    const bool ask = m_document.state().downloadMessage;
    RoundSelection &round = m_document.roundSelection();
    switch (index) {
    case 0: round.getSchedule(ask, finish); break;
    case 1: round.getVote(ask, finish); break;
    case 2: round.getResult(ask, finish); break;
    default: finish(false); break;
    }
}

bool OfficialDownloads::checkRoundSet() const
{
    // An empty round box (-1) names no round either.
    if (m_document.roundNumber() > 0)
        return true;
    Ui::instance().showMessage(Ui::Icon::Information, AppInfo::title(), QStringLiteral("開催回を設定して下さい"));
    return false;
}

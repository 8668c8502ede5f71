#include "app/OfficialDownloads.h"

#include "app/MainDocument.h"
#include "support/AppInfo.h"
#include "support/Ui.h"

std::array<bool, 3> OfficialDownloads::enabled() const
{
    // A round file that exists but could not be read is replaced by a
    // download, so its button stays usable.
    if (m_document.busy())
        return {false, false, false};
    const RoundSelection &round = m_document.roundSelection();
    const bool held = m_document.roundNumber() > 0 && !round.noGame();
    return {!round.checkScheduleFile() || (held && round.schedule().roundNumber <= 0),
            !round.checkVoteFile() || (held && round.vote().roundNumber <= 0),
            !round.checkResultFile() || (held && round.result().roundNumber <= 0)};
}

void OfficialDownloads::start(int index, Completion done)
{
    if (m_document.busy()) {
        if (done)
            done(false);
        return;
    }
    m_document.beginDownload();
    const Completion finish = [this, done = std::move(done)](bool took) {
        m_document.endDownload();
        if (done)
            done(took);
    };
    // An empty round box (-1) names no round either.
    if (m_document.roundNumber() <= 0) {
        Ui::instance().showMessage(Ui::Icon::Information, AppInfo::title(), QStringLiteral("開催回を設定して下さい"));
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

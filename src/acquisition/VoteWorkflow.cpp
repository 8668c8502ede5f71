#include "acquisition/VoteWorkflow.h"

#include "support/PathRules.h"

VoteWorkflow::VoteWorkflow()
    : RoundWorkflow(QStringLiteral("clsVote"), QStringLiteral("投票状況"))
{
}

void VoteWorkflow::getVote(qint32 roundNumber, const QString &group, int downloadType, bool askBeforeDownload,
                           const ScheduleData &schedule, Completion done)
{
    if (!checkInitialized(QStringLiteral("GetVote"))) {
        done(false);
        return;
    }
    fetch(QStringLiteral("GetVote"), roundNumber, downloadType, askBeforeDownload, m_vote,
          [=, this](VoteData &vote) { return loadRoundFile(m_xml, roundNumber, group, vote, &VoteFile::vote); },
          [=, this](VoteData &vote, Completion finish) { download(roundNumber, group, schedule, vote, std::move(finish)); },
          [this, done = std::move(done)] { done(isVoteValid(m_vote)); });
}

bool VoteWorkflow::loadVote(qint32 roundNumber, const QString &group)
{
    return endsAtOnce([&](Completion done) { getVote(roundNumber, group, FromFile, false, ScheduleData(), std::move(done)); });
}

void VoteWorkflow::download(qint32 roundNumber, const QString &group, const ScheduleData &schedule, VoteData &vote,
                            Completion finish)
{
    m_html.getVote(roundNumber, group, schedule, afterPage(QStringLiteral("GetVote"), m_html, [this, &vote] {
        vote = m_html.vote();
        // Only the final status is kept: an earlier one is shown, never stored.
        if (m_html.isFinal() && isVoteValid(vote))
            keepAsNewRoundFile(m_xml, vote, &VoteFile::setVote, m_html);
    }, std::move(finish)));
}

VoteData VoteWorkflow::vote() const
{
    return checkInitialized(QStringLiteral("Vote")) ? m_vote : VoteData();
}

bool VoteWorkflow::checkVoteFile(qint32 roundNumber, const QString &group) const
{
    return PathRules::fileExists(m_xml.getFileName(roundNumber, group));
}

bool VoteWorkflow::isVoteValid(const VoteData &vote)
{
    if (!(vote.voteTime.value() > 0.0) || vote.roundNumber < 1)
        return false;
    for (int match = 1; match <= RoundData::MatchCount; ++match) {
        const VoteGame &game = vote.game[match];
        if (!game.gameDate.isSet() || game.home.isEmpty() || game.away.isEmpty())
            return false;
    }
    return true;
}

#pragma once

#include "acquisition/RoundWorkflow.h"
#include "acquisition/VotePageReader.h"
#include "rounddata/RoundData.h"
#include "rounddata/VoteFile.h"

// The vote status of one round for the rest of the program: the round file
// first, then, when allowed and confirmed, the official vote-status page. A
// downloaded status is kept as the round file only when it is the final one,
// taken at the end of sales, so that a later download can still fetch it.
class VoteWorkflow : public RoundWorkflow
{
public:
    VoteWorkflow();

    // done(true) when the held record is complete; see RoundWorkflow::fetch
    // for when it is called. A download places the toto matches on
    // schedule, the round's schedule record the caller holds.
    void getVote(qint32 roundNumber, const QString &group, int downloadType, bool askBeforeDownload,
                 const ScheduleData &schedule, Completion done);
    // The round file alone: true when its record is complete.
    bool loadVote(qint32 roundNumber, const QString &group);
    VoteData vote() const;

    bool checkVoteFile(qint32 roundNumber, const QString &group) const;

    static bool isVoteValid(const VoteData &vote);

private:
    void download(qint32 roundNumber, const QString &group, const ScheduleData &schedule, VoteData &vote,
                  Completion finish);

    VoteFile m_xml;
    VotePageReader m_html;
    VoteData m_vote;
};

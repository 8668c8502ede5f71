#include "app/PageControllers.h"

#include "app/RoundSelection.h"
#include "singles/SingleListStore.h"

PageControllers::PageControllers(SingleListStore &singles, JobRunner &jobs)
    : m_singles(singles)
    , m_grading(m_checkPage, singles, jobs)
{
    // The check page's count table shows once the vote area is clicked.
    m_checkPage.setCountVisible(false);
    QObject::connect(&m_matchList, &MatchList::voteClicked, &m_checkPage, [this] { m_checkPage.setCountVisible(true); });
}

void PageControllers::showSinglesPage(const RoundSelection &round)
{
    m_singleGame.setScheduleData(round.schedule());
    m_singlesView.setVoteData(round.vote());
    m_singlesView.show();
}

void PageControllers::showCheckPage(qint32 roundNumber, const RoundSelection &round, bool resultAll, bool busy)
{
    m_matchList.showSchedule(round.schedule());
    m_matchList.vote(round.vote());
    m_grading.grade(roundNumber, round.group(), round.result(), resultAll, busy);
    m_checkPage.setSingleFrame(m_singles.frame(), m_singles.visible());
}

void PageControllers::setPercentView(bool percent)
{
    m_singlesView.setSinglePercent(percent);
    m_checkPage.setPercent(percent);
}

std::optional<WinningSingles> PageControllers::winningSingles(const RoundSelection &round) const
{
    if (!m_checkPage.list().gradesMatch(m_singles.count()))
        return std::nullopt;
    return WinningSingles(m_checkPage, round.vote(), m_singles.positionsAreFileLines());
}

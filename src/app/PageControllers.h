#pragma once

#include "app/CheckPageGrading.h"
#include "checkpage/CheckPageController.h"
#include "checkpage/MatchList.h"
#include "checkpage/WinningSingles.h"
#include "singles/SheetMatchGrid.h"
#include "singles/SinglesPageController.h"

class JobRunner;
class RoundSelection;
class SingleListStore;

// The controllers of the singles and check pages, whole from the start: the
// pages attach their views to them when the window builds them. A page shows
// the round and the list when it becomes current.
class PageControllers
{
public:
    PageControllers(SingleListStore &singles, JobRunner &jobs);

    SheetMatchGrid &singleGame() { return m_singleGame; }
    SinglesPageController &singlesView() { return m_singlesView; }
    MatchList &matchList() { return m_matchList; }
    CheckPageController &checkPage() { return m_checkPage; }
    const CheckPageController &checkPage() const { return m_checkPage; }

    void showSinglesPage(const RoundSelection &round);
    // busy: a job or a download runs, so a long list is graded after it
    // (gradingWaits).
    void showCheckPage(qint32 roundNumber, const RoundSelection &round, bool resultAll, bool busy);
    bool gradingWaits() const { return m_grading.waiting(); }
    // The winning singles of the check page as graded last; none, after the
    // box that says so, when it has not graded the list as it is.
    std::optional<WinningSingles> winningSingles(const RoundSelection &round) const;
    void setPercentView(bool percent);

private:
    SingleListStore &m_singles;
    SheetMatchGrid m_singleGame;
    SinglesPageController m_singlesView{m_singles};
    MatchList m_matchList;
    CheckPageController m_checkPage;
    CheckPageGrading m_grading;
};

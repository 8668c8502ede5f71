#pragma once

#include <QList>
#include <QString>

class CheckPageController;
class JobRunner;
class SingleListStore;
struct ResultData;

// Grades the list for the check page: a short list at once, a long one as a
// job beside the window, and while another job runs, after it (waiting()
// tells, and the document shows the page again then). A stopped or failed
// decoding leaves the page "未集計", graded again when it is shown.
class CheckPageGrading
{
public:
    CheckPageGrading(CheckPageController &page, SingleListStore &singles, JobRunner &jobs);

    // The round on the page and the list graded against it; busy: a job or
    // a download runs, so the decoding waits.
    void grade(qint32 roundNumber, const QString &group, const ResultData &result, bool resultAll, bool busy);
    bool waiting() const { return m_waiting; }

private:
    void gradeAtOnce(const QList<qint32> &singles, quint64 generation);
    void startJob(const QList<qint32> &singles, quint64 generation);

    CheckPageController &m_page;
    SingleListStore &m_singles;
    JobRunner &m_jobs;
    bool m_waiting = false;
};

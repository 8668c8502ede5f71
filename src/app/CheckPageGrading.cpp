#include "app/CheckPageGrading.h"

#include "app/JobRunner.h"
#include "checkpage/CheckPageController.h"
#include "singles/SingleListStore.h"
#include "support/JobControl.h"

#include <memory>
#include <span>
#include <utility>

namespace {

std::span<const qint32> spanOf(const QList<qint32> &singles)
{
    return {singles.constData(), std::size_t(singles.size())};
}

} // namespace

CheckPageGrading::CheckPageGrading(CheckPageController &page, SingleListStore &singles, JobRunner &jobs)
    : m_page(page)
    , m_singles(singles)
    , m_jobs(jobs)
{
}

void CheckPageGrading::grade(qint32 roundNumber, const QString &group, const ResultData &result, bool resultAll,
                             bool busy)
{
    m_page.setRound(roundNumber, group, result, resultAll);
    const QList<qint32> singles = m_singles.codes();
    const quint64 generation = m_singles.generation();
    m_waiting = false;
    if (!m_page.list().needsDecoding(spanOf(singles), generation))
        m_page.gradeAgain();
    else if (singles.size() <= CheckPageController::ProgressThreshold)
        gradeAtOnce(singles, generation);
    else if (busy) {
        m_waiting = true;
        m_page.showUngraded(false);
    } else {
        startJob(singles, generation);
    }
}

void CheckPageGrading::gradeAtOnce(const QList<qint32> &singles, quint64 generation)
{
    try {
        m_page.adoptDecoded(GradingWork::decodedSingles(spanOf(singles), JobControl::unwatched(), m_page.list().takeRoom()),
                            generation);
    } catch (const std::exception &) {
        m_page.decodingFailed(std::current_exception());
    }
}

void CheckPageGrading::startJob(const QList<qint32> &singles, quint64 generation)
{
    auto room = std::make_shared<ResultGrader>(m_page.list().takeRoom());
    m_page.showUngraded(true);
    m_jobs.start<ResultGrader>(
        [singles, room](JobControl &control) {
            return GradingWork::decodedSingles(spanOf(singles), control, std::move(*room));
        },
        [this, generation](const JobEnd &end, ResultGrader decoded) {
            if (end.kind == JobEnd::Failed)
                m_page.decodingFailed(end.failure);
            else if (end.kind == JobEnd::Stopped || generation != m_singles.generation())
                m_page.showUngraded(false);
            else
                m_page.adoptDecoded(std::move(decoded), generation);
        });
}

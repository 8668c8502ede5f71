#include "checkpage/GradedList.h"

#include "checkpage/GradingWork.h"
#include "support/JobControl.h"
#include "support/RuntimeError.h"

#include <algorithm>
#include <vector>

bool GradedList::decodeNow(qint32 count, std::span<const qint32> singles)
{
    m_generation = 0;
    m_grader.clear();
    count = std::max(count, 0);
    const bool decoded = m_err.guard(QStringLiteral("SetSingle_Sub"), false, [&] {
        if (singles.size() < std::size_t(count))
            throw RuntimeError::fromNumber(RuntimeError::SubscriptOutOfRange);
        m_grader = GradingWork::decodedSingles(singles.first(std::size_t(count)), JobControl::unwatched());
        return true;
    });
    // Nothing half decoded stays.
    if (!decoded)
        m_grader.release();
    return decoded;
}

bool GradedList::needsDecoding(std::span<const qint32> singles, quint64 generation) const
{
    return generation == 0 || generation != m_generation || std::size_t(count()) != singles.size();
}

void GradedList::adopt(ResultGrader decoded, quint64 generation)
{
    m_grader = std::move(decoded);
    m_generation = generation;
}

ResultGrader GradedList::takeRoom()
{
    ResultGrader room = std::move(m_grader);
    m_grader = ResultGrader();
    room.clear();
    return room;
}

void GradedList::fail(std::exception_ptr failure)
{
    m_err.report(QStringLiteral("SetSingle_Sub"), failure);
    release();
}

void GradedList::release()
{
    m_generation = 0;
    m_grader.release();
}

bool GradedList::gradesMatch(qsizetype singles) const
{
    if (singles == m_grader.count())
        return true;
    m_err.report(QStringLiteral("GradeSort_Sub"), QStringLiteral("シングル数が一致しません"));
    return false;
}

void GradedList::sortNow(std::span<qint32> singles, bool ascending) const
{
    if (!gradesMatch(qsizetype(singles.size())))
        return;
    const std::span<const quint8> grades = m_grader.gradeCodes();
    try {
        GradingWork::sortByGrade(singles, std::vector<quint8>(grades.begin(), grades.end()), ascending,
                                 JobControl::unwatched());
    } catch (const std::exception &) {
        reportSortFailure(std::current_exception());
    }
}

void GradedList::reportSortFailure(std::exception_ptr failure) const
{
    m_err.report(QStringLiteral("GradeSort_Sub"), failure);
}

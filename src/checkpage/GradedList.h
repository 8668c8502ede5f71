#pragma once

#include "evaluation/ResultGrader.h"
#include "support/ErrorReporter.h"

#include <QtGlobal>

#include <exception>
#include <span>

// The check page's singles as decoded for grading, with the generation of
// the list store they were decoded from, so that showing the page again
// decodes only a list that changed. What fails to decode leaves no singles.
class GradedList
{
public:
    const ResultGrader &grader() const { return m_grader; }
    ResultGrader &grader() { return m_grader; }
    qint32 count() const { return m_grader.count(); }

    // Decodes the first count singles on this thread; a failure is told in
    // a box. Known to no generation.
    bool decodeNow(qint32 count, std::span<const qint32> singles);
    bool needsDecoding(std::span<const qint32> singles, quint64 generation) const;
    void adopt(ResultGrader decoded, quint64 generation);
    void setGeneration(quint64 generation) { m_generation = generation; }
    // The room of the singles held, for the next list's decoding; none are
    // held meanwhile.
    ResultGrader takeRoom();
    void fail(std::exception_ptr failure);
    void release();

    // False, after the box that says so, when singles is not the list graded.
    bool gradesMatch(qsizetype singles) const;
    // Reorders the caller's singles by grade code on this thread.
    void sortNow(std::span<qint32> singles, bool ascending) const;
    void reportSortFailure(std::exception_ptr failure) const;

private:
    // Its boxes are the check page's.
    ErrorReporter m_err{QStringLiteral("clsTResult")};
    ResultGrader m_grader;
    // 0: none.
    quint64 m_generation = 0;
};

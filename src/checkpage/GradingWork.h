#pragma once

#include "evaluation/ResultGrader.h"

#include <QtGlobal>

#include <span>

class JobControl;

// The check page's long work, functions of their input alone, so that a job
// runs them on any thread: decoding a list for grading and reordering it by
// grade. 中止 throws JobStopped.
namespace GradingWork {

// Longer lists tell their progress while they are decoded; a window decodes
// them as a job beside it.
inline constexpr qint32 ProgressThreshold = 10000;
// Singles decoded between two looks at 中止.
inline constexpr qint32 DecodeStep = 1 << 16;

// A code that stands for no single throws RuntimeError. room: a grader
// whose room is used again.
ResultGrader decodedSingles(std::span<const qint32> codes, JobControl &control, ResultGrader room = {});
// The singles reordered by their grade codes, ascending or descending.
void sortByGrade(std::span<qint32> singles, std::span<const quint8> grades, bool ascending, const JobControl &control);

} // namespace GradingWork

#pragma once

#include "evaluation/EvaluationTables.h"
#include "rounddata/RoundData.h"
#include "support/Money.h"

// What a list of singles won against a round's result: the winning singles
// of each grade the round has, times that grade's confirmed prize. The check
// page's prize table and the 収支履歴 both sum it here.
namespace Winnings {

// The winnings of grade (1 and up) for counts, indexed by grade - 1.
Money ofGrade(const ResultData &result, const GradeCounts &counts, int grade);
// Summed over grades 1 to grades, the grades the round has.
Money total(const ResultData &result, const GradeCounts &counts, int grades);

} // namespace Winnings

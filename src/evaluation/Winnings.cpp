#include "evaluation/Winnings.h"

namespace Winnings {

Money ofGrade(const ResultData &result, const GradeCounts &counts, int grade)
{
    return result.prize[std::size_t(grade)] * Money::fromWhole(counts[std::size_t(grade - 1)]);
}

Money total(const ResultData &result, const GradeCounts &counts, int grades)
{
    Money sum;
    for (int grade = 1; grade <= grades; ++grade)
        sum += ofGrade(result, counts, grade);
    return sum;
}

} // namespace Winnings

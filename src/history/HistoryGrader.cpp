#include "history/HistoryGrader.h"

#include "evaluation/OutcomeState.h"
#include "evaluation/ResultGrader.h"

namespace HistoryGrader {

GradeCounts grade(std::span<const qint32> singles, const ResultData &result)
{
    GameStateTable state{};
    OutcomeState::markOfficial(state, result);
    return ResultGrader::gradeCodes(singles, ResultGrader::makeHitTable(state));
}

} // namespace HistoryGrader

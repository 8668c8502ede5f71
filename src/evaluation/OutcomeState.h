#pragma once

#include "evaluation/EvaluationTables.h"
#include "rounddata/RoundData.h"

// What is known of each outcome of a round (the game-state table): the
// official result, the user's assumption, or a cancelled match. The check
// page and the 収支履歴 grade from it.
namespace OutcomeState {

enum Value : qint32 { None = 0, Official = 1, Assumed = 2, Cancelled = 3 };

// Marks the official outcome of the first matches of the result, and every
// outcome of a cancelled one; other entries stay as they are.
void markOfficial(GameStateTable &table, const ResultData &result, int matches = RoundData::MatchCount);

} // namespace OutcomeState

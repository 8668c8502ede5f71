#include "evaluation/OutcomeState.h"

#include <algorithm>

namespace OutcomeState {

void markOfficial(GameStateTable &table, const ResultData &result, int matches)
{
    for (int match = 0; match < std::min(matches, int(table.size())); ++match) {
        const quint8 outcome = result.game[std::size_t(match + 1)].Outcome;
        auto &values = table[std::size_t(match)];
        if (outcome <= 2)
            values[outcome] = Official;
        else if (outcome == ResultGame::OutcomeCancelled)
            values.fill(Cancelled);
    }
}

} // namespace OutcomeState

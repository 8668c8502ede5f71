#include "checkpage/ResultReveal.h"

#include "evaluation/OutcomeState.h"
#include "evaluation/ResultAssumptionFile.h"

#include <algorithm>

void ResultReveal::setRound(qint32 roundNumber, const QString &group, const ResultData &result)
{
    m_roundNumber = roundNumber;
    m_group = group;
    m_resultLoaded = result.roundNumber > 0;
    m_result = result;
    m_revealed = 0;
}

GameStateTable ResultReveal::reveal(Mode mode)
{
    constexpr int Matches = LotteryRules::MatchCount;
    GameStateTable table{};
    loadAssumptions(table);
    if (m_result.roundNumber > 0) {
        int last = -1;
        if (mode == RevealNext) {
            last = std::min(m_revealed, Matches - 1);
            m_revealed = std::min(m_revealed + 1, Matches);
        } else if (mode == RevealAll) {
            last = Matches - 1;
            m_revealed = Matches;
        }
        OutcomeState::markOfficial(table, m_result, last + 1);
    }
    return table;
}

void ResultReveal::loadAssumptions(GameStateTable &table) const
{
    const ResultAssumptionFile file(m_roundNumber, m_group);
    if (!file.exists())
        return;
    m_err.guard(QStringLiteral("LoadResultTemp"), 0, [&] {
        // The official result replaces the assumptions for good.
        if (m_resultLoaded)
            file.remove();
        else
            file.read(table);
        return 0;
    });
}

void ResultReveal::keepAssumptions(const GameStateTable &table) const
{
    if (m_resultLoaded || m_roundNumber <= 0)
        return;
    ResultAssumptionFile(m_roundNumber, m_group).write(table);
}

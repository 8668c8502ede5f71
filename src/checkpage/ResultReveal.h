#pragma once

#include "evaluation/EvaluationTables.h"
#include "rounddata/RoundData.h"
#include "support/ErrorReporter.h"

#include <QString>

// What the check page knows of a round's outcomes: the official result,
// revealed one match more or all at once, over the user's assumptions. The
// assumptions of a round without a result are kept in SysData\Temp; once the
// round has its result they are deleted for good.
class ResultReveal
{
public:
    // How revealing proceeds: none, one more match, all matches.
    enum Mode { RevealNone = 0, RevealNext = 1, RevealAll = 2 };

    // A new round, group or result; nothing is revealed yet.
    void setRound(qint32 roundNumber, const QString &group, const ResultData &result);
    // The game-state table after revealing by mode: the assumptions kept,
    // then the official outcome of every revealed match (a cancelled match
    // on all three outcomes).
    GameStateTable reveal(Mode mode);
    // Keeps the user's assumptions of a round without a result.
    void keepAssumptions(const GameStateTable &table) const;

    qint32 roundNumber() const { return m_roundNumber; }
    const QString &group() const { return m_group; }
    const ResultData &result() const { return m_result; }
    // How many matches of the result are revealed.
    int revealed() const { return m_revealed; }
    bool full() const { return m_revealed == LotteryRules::MatchCount; }

private:
    void loadAssumptions(GameStateTable &table) const;

    // Its boxes are the check page's.
    ErrorReporter m_err{QStringLiteral("clsTResult")};
    qint32 m_roundNumber = 0;
    QString m_group;
    ResultData m_result;
    bool m_resultLoaded = false;
    int m_revealed = 0;
};

#pragma once

#include "rounddata/RoundData.h"

#include <QDate>
#include <QString>

// The payout period of a round's result (払戻開始日 to 払戻期限) seen from
// a given day: how many days are left to cash a winning single, whether
// that is few enough to warn, or whether the deadline has passed.
class PayoutPeriod
{
public:
    // Fewer days than this left are shown as a warning.
    static constexpr int WarningDays = 30;

    PayoutPeriod() = default;
    PayoutPeriod(const ResultData &result, QDate today);

    // The result has its deadline.
    bool known() const { return m_end.isValid(); }
    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    // Days from today to the deadline: 0 on its day, below 0 after it.
    int daysLeft() const { return m_daysLeft; }
    bool expired() const { return known() && m_daysLeft < 0; }
    // Shown in red: fewer than WarningDays left, or expired.
    bool warning() const { return known() && m_daysLeft < WarningDays; }
    // "払戻期間：2025/01/14 ～ 2026/01/13（残り 45 日）", "…（期限切れ）";
    // without a deadline "払戻期間：－".
    QString text() const;

private:
    QDate m_start;
    QDate m_end;
    int m_daysLeft = 0;
};

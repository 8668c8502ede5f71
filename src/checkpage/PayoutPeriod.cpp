#include "checkpage/PayoutPeriod.h"

#include "support/Format.h"

PayoutPeriod::PayoutPeriod(const ResultData &result, QDate today)
{
    if (result.roundNumber <= 0 || !result.refundEnd.isSet())
        return;
    m_start = result.refundStart.isSet() ? result.refundStart.date() : QDate();
    m_end = result.refundEnd.date();
    m_daysLeft = int(today.daysTo(m_end));
}

QString PayoutPeriod::text() const
{
    const QString label = QStringLiteral("払戻期間：");
    if (!known())
        return label + QStringLiteral("－");
    const QString from = m_start.isValid() ? Format::date(OleDate::fromDate(m_start)) : QString();
    const QString left = expired() ? QStringLiteral("期限切れ") : QStringLiteral("残り %1 日").arg(m_daysLeft);
    return label + from + QStringLiteral(" ～ ") + Format::date(OleDate::fromDate(m_end)) + u'（' + left + u'）';
}

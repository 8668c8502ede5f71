#include "checkpage/WinningSinglesText.h"

#include "support/CsvText.h"
#include "support/Format.h"
#include "support/TextFile.h"

namespace WinningSinglesText {

namespace {

QString tabLine(const QStringList &fields)
{
    return fields.join(u'\t') + QStringLiteral("\r\n");
}

QString dateOf(QDate date)
{
    return Format::date(OleDate::fromDate(date));
}

template<typename Line>
QString tableText(const WinningSingles &winners, Line line)
{
    QString text = line(headings(winners));
    for (const WinningSingle &single : winners.rows())
        text += line(fields(single, Format::plainNumber));
    return text + line(totalFields(winners, Format::plainNumber));
}

} // namespace

QStringList headings(const WinningSingles &winners)
{
    QStringList headings{winners.positionsAreFileLines() ? QStringLiteral("番号") : QStringLiteral("並び替え後の番号")};
    for (int match = 1; match <= LotteryRules::MatchCount; ++match)
        headings.append(QString::number(match));
    headings << QStringLiteral("等級")
             << (winners.estimated() ? QStringLiteral("当せん金(推定)") : QStringLiteral("当せん金"));
    return headings;
}

QStringList fields(const WinningSingle &single, NumberText number)
{
    QStringList fields{QString::number(single.number)};
    for (const quint8 mark : single.marks)
        fields.append(QString::number(mark));
    fields << QString::number(single.grade) + u'等'
           << (single.prize ? number(single.prize->roundedWholeUnits()) : QString());
    return fields;
}

QStringList totalFields(const WinningSingles &winners, NumberText number)
{
    QStringList fields{QStringLiteral("合計")};
    for (int match = 1; match <= LotteryRules::MatchCount; ++match)
        fields.append(QString());
    fields << QString::number(winners.rows().size()) + u'口' << number(winners.total().roundedWholeUnits());
    return fields;
}

QString csvText(const WinningSingles &winners, const PayoutPeriod &period)
{
    QString text = tableText(winners, CsvText::line);
    if (period.known()) {
        if (period.start().isValid())
            text += CsvText::line({QStringLiteral("払戻開始日"), dateOf(period.start())});
        text += CsvText::line({QStringLiteral("払戻期限"), dateOf(period.end())});
    }
    return text;
}

QString clipboardText(const WinningSingles &winners)
{
    return tableText(winners, tabLine);
}

bool saveCsv(const QString &path, const WinningSingles &winners, const PayoutPeriod &period)
{
    return TextFile().saveToFile(path, csvText(winners, period));
}

} // namespace WinningSinglesText

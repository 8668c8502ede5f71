#include "history/HistoryCsv.h"

#include "history/HistoryReport.h"
#include "support/CsvText.h"
#include "support/TextFile.h"

#include <QStringList>

namespace HistoryCsv {

using CsvText::line;

QString Text(const QList<HistoryRow> &rows)
{
    const int grades = HistoryReport::gradeColumns(rows);
    QString text = line(HistoryReport::headings(grades));
    for (const HistoryRow &row : rows)
        text += line(HistoryReport::fields(row, grades, HistoryReport::plainNumber));
    text += line(HistoryReport::totalFields(HistoryReport::totals(rows), grades, HistoryReport::plainNumber));
    return text;
}

bool save(const QString &path, const QList<HistoryRow> &rows)
{
    return TextFile().saveToFile(path, Text(rows));
}

} // namespace HistoryCsv

#pragma once

#include <QString>
#include <QStringList>

// Lines of a CSV file for a spreadsheet, as the program writes its tables.
namespace CsvText {

// A field with a comma, a quote or a line end goes in quotes, its quotes doubled.
QString field(const QString &text);
// The fields joined by commas, ended by CR LF.
QString line(const QStringList &fields);

} // namespace CsvText

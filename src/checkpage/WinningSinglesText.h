#pragma once

#include "checkpage/PayoutPeriod.h"
#include "checkpage/WinningSingles.h"
#include "support/Format.h"

#include <QString>
#include <QStringList>

// The winning singles as the window's table, its CSV file and the text
// copied to the clipboard show them: the number (a note when the list was
// reordered since its file was read), the 14 marks, the grade and the prize
// (marked when it is an estimate), then the total line.
namespace WinningSinglesText {

using Format::NumberText;

QStringList headings(const WinningSingles &winners);
QStringList fields(const WinningSingle &single, NumberText number);
QStringList totalFields(const WinningSingles &winners, NumberText number);

// Headings, rows and the total line, comma-separated, then the payout
// period's first day and deadline when the result has them; CR LF after
// every line.
QString csvText(const WinningSingles &winners, const PayoutPeriod &period);
// Headings, rows and the total line, tab-separated, CR LF after every line.
QString clipboardText(const WinningSingles &winners);
// Replaces the file at once; false after the failure was reported.
bool saveCsv(const QString &path, const WinningSingles &winners, const PayoutPeriod &period);

} // namespace WinningSinglesText

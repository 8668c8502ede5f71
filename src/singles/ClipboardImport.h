#pragma once

#include "lottery/SingleCode.h"
#include "support/JobControl.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

class Clipboard;

// Takes singles from text copied to the clipboard: every line that spells
// one single as its mark digits "0", "1", "2" (half or full width), match 1
// first. Lines end with CR LF, LF or CR, as any program copies them. Spaces
// (half and full width), tabs and commas between the marks are dropped, so
// the program's own CSV lines and a spreadsheet's cells come in too, and so
// is a label ending in a half-width colon in front of the marks
// ("0001:10211102201121", "No.5 : 1021 1102 2011 21"). Every other line that
// is not blank is passed over and counted.
class ClipboardImport
{
public:
    // The one format: one single per line.
    static constexpr qint16 FormatLines = 0;

    struct Reading
    {
        std::vector<qint32> singles;
        qint64 lines = 0;          // lines that are not blank
        qint64 unread = 0;         // of those, lines that spell no single
        qint64 firstUnread = 0;    // the first of them, counted from 1
    };

    explicit ClipboardImport(Clipboard &clipboard);

    // For FormatLines: the singles of the clipboard's lines in their order
    // (count 0 and an empty list when there are none). Any other format
    // leaves both alone.
    void clipImport(qint16 index, qint32 &singleCount, std::vector<qint32> &singles) const;

    // The singles of a text by the same rules, and the lines passed over. As
    // a job it looks at 中止 as it goes (JobStopped).
    static Reading singlesOfText(const QString &text, const JobControl &control = JobControl::unwatched());

private:
    // The marks of a line as half-width digits, without what separates them
    // and without anything up to its first half-width colon.
    static QString cleanedLine(QStringView line);
    static bool isMarkLine(QStringView line);

    static constexpr int LinesBetweenChecks = 16 * 1024;

    Clipboard &m_clipboard;
};

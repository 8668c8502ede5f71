#include "singles/ClipboardImport.h"

#include "support/Clipboard.h"
#include "support/Ui.h"

#include <algorithm>
#include <array>

namespace {

// Where the line that starts at begin ends: at its CR or LF, or at the end.
qsizetype lineEndAt(const QString &text, qsizetype begin)
{
    for (qsizetype at = begin; at < text.size(); ++at) {
        if (text[at] == u'\r' || text[at] == u'\n')
            return at;
    }
    return text.size();
}

// Where the next line starts after the one that ends at end.
qsizetype nextLineAt(const QString &text, qsizetype end)
{
    const bool crLf = end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n';
    return end + (crLf ? 2 : 1);
}

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\u3000' || c == u'\t' || c == u',';
}

bool isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return isSeparator(c) || c.isSpace(); });
}

} // namespace

ClipboardImport::ClipboardImport(Clipboard &clipboard)
    : m_clipboard(clipboard)
{
}

void ClipboardImport::clipImport(qint16 index, qint32 &singleCount, std::vector<qint32> &singles) const
{
    if (index != FormatLines)
        return;
    BusyPointer busy;
    singles = singlesOfText(m_clipboard.text()).singles;
    singleCount = qint32(singles.size());
}

ClipboardImport::Reading ClipboardImport::singlesOfText(const QString &text, const JobControl &control)
{
    const SingleCode number;
    Reading reading;
    qint64 lineNumber = 0;
    std::array<qint32, SingleCode::MatchCount> marks{};
    for (qsizetype begin = 0; begin <= text.size();) {
        if (++lineNumber % LinesBetweenChecks == 0)
            control.checkStop();
        const qsizetype end = lineEndAt(text, begin);
        const QStringView raw = QStringView(text).mid(begin, end - begin);
        begin = nextLineAt(text, end);
        if (isBlank(raw))
            continue;
        ++reading.lines;
        const QString line = cleanedLine(raw);
        if (line.size() != SingleCode::MatchCount || !isMarkLine(line)) {
            if (reading.unread++ == 0)
                reading.firstUnread = lineNumber;
            continue;
        }
        for (int i = 0; i < SingleCode::MatchCount; ++i)
            marks[std::size_t(i)] = line[i].unicode() - u'0';
        qint32 code = 0;
        number.intsToCode(marks, code);
        reading.singles.push_back(code);
    }
    return reading;
}

QString ClipboardImport::cleanedLine(QStringView line)
{
    QString cleaned;
    cleaned.reserve(line.size());
    for (const QChar c : line) {
        if (c >= u'０' && c <= u'９')
            cleaned += QChar(c.unicode() - u'０' + u'0');
        else if (!isSeparator(c))
            cleaned += c;
    }
    if (const qsizetype colon = cleaned.indexOf(u':'); colon >= 0)
        cleaned.remove(0, colon + 1);
    return cleaned;
}

bool ClipboardImport::isMarkLine(QStringView line)
{
    for (const QChar mark : line)
        if (mark != u'0' && mark != u'1' && mark != u'2')
            return false;
    return true;
}

#pragma once

#include "acquisition/DownloadFailure.h"
#include "acquisition/PageFetcher.h"
#include "acquisition/PageValues.h"
#include "support/ErrorReporter.h"

#include <QString>
#include <QStringList>


// What the three official-page readers share: fetching a page as its body
// text lines, the value conversions, the connection log's lines and the flag
// that the last page did not show the round. The log window's switch belongs
// to the download (LoggedDownload::LogSession).
class OfficialPage
{
public:
    // True when the last page did not show the round (or said it cannot).
    bool unpublished() const { return m_unpublished; }
    // Why the download of the last page failed; NotAsked when none was made.
    const DownloadFailure &failure() const { return m_failure; }
    // Failures say nothing (work that tells its troubles in its own way).
    void setQuiet(bool quiet)
    {
        m_err.setQuiet(quiet);
        m_toto.setQuiet(quiet);
        m_html.setQuiet(quiet);
    }

    // Adds a line to the connection log (nothing while progressOpen is False).
    void addLogLine(const QString &line) const { m_html.addLogLine(line); }

protected:
    explicit OfficialPage(const QString &className) : m_err(className) {}
    ~OfficialPage() = default;

    // A page is asked for: nothing of the last one counts any more.
    void beginPage()
    {
        m_unpublished = false;
        m_failure = DownloadFailure();
    }

    // Fetches the body text lines of the page at url as UTF-8 without proxy
    // into fetchedLines(); the connection log opens with
    // "第<round>回 <what>取得中 (オフィシャル)". done(false) when nothing came.
    void fetchLines(qint32 roundNumber, const QString &what, const QString &url, Completion done);
    const QStringList &fetchedLines() const { return m_lines; }
    // A date with a weekday and trailing text (stringToDateEx) of a page line.
    OleDate dateOf(QString line) const { return m_toto.stringToDateEx(line); }

    ErrorReporter m_err;
    PageValues m_toto;
    bool m_unpublished = false;

private:
    void takeLines();

    PageFetcher m_html;
    QStringList m_lines;
    DownloadFailure m_failure;
};

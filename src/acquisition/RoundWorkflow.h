#pragma once

#include "acquisition/DownloadFailure.h"
#include "acquisition/LoggedDownload.h"
#include "acquisition/OfficialPage.h"
#include "support/Completion.h"
#include "support/ErrorReporter.h"
#include "support/PathRules.h"

#include <QString>

#include <functional>
#include <memory>

// What the schedule, vote and result workflows share: the flags of the last
// get operation, the download question and the explanation of a failed get
// operation. Each workflow adds its round-file class, its page parser and its
// record.
class RoundWorkflow
{
public:
    // The bits of the download type: read the round file, download the page.
    enum DType : int { FromFile = 1, FromSite = 2 };

    void initialize();

    bool cancelled() const;
    bool unpublished() const;
    // 開催情報, 投票状況 or くじ結果: what titles and messages call the record.
    const QString &kindWord() const { return m_kindWord; }

    // Whether a download shows the connection log; set before it starts.
    bool progressOpen() const { return m_progressOpen; }
    // Failures of reading, downloading and keeping a round say nothing (the
    // bulk download tells each round's end in its summary).
    void setQuiet(bool quiet) { m_err.setQuiet(quiet); }
    void setProgressOpen(bool open) { m_progressOpen = open; }

    // Why the last get operation brought no round: its download's failure,
    // Unreadable when the page came but did not read, NotAsked when nothing
    // was downloaded.
    DownloadFailure failure() const;

    // Tells the user why the last get operation returned False: nothing after
    // a declined question or 中止, "not published" for an unpublished round,
    // otherwise a download failure with its reason.
    void falseDialog(qint32 roundNumber) const;

protected:
    RoundWorkflow(const QString &className, const QString &kindWord);
    ~RoundWorkflow() = default;

    // False, after reporting "Initialize Err" under the procedure name, while
    // Initialize has not been called.
    bool checkInitialized(const QString &procedure) const;

    // The pattern of every get operation: the round file when allowed and
    // present, otherwise, when allowed and confirmed, the official page.
    // loadFile(record) fills the candidate and tells whether it did;
    // download(record, finish) fetches the page into record, sets
    // m_unpublished, keeps the round file and calls finish(true) when it
    // read. finished() is called once held holds the outcome: before the call
    // returns when nothing is downloaded.
    template<typename Record, typename LoadFile, typename Download>
    void fetch(const QString &procedure, qint32 roundNumber, int downloadType, bool askBeforeDownload,
               Record &held, LoadFile &&loadFile, Download &&download, const std::function<void()> &finished)
    {
        m_cancel = false;
        m_unpublished = false;
        m_failure = DownloadFailure();
        m_unreadableFile.clear();
        Record candidate{};
        const bool downloads = m_err.guard(procedure, false, [&] {
            if (roundNumber <= 0 || ((downloadType & FromFile) && loadFile(candidate)) || !(downloadType & FromSite))
                return false;
            m_cancel = askBeforeDownload && !askDownload();
            return !m_cancel;
        });
        held = candidate;
        if (!downloads) {
            finished();
            return;
        }
        // One log for the transfer and the round file kept after it, closed
        // before the caller tells how it went.
        auto log = std::make_shared<LoggedDownload::LogSession>(m_progressOpen);
        download(held, [&held, log, finished](bool read) mutable {
            if (!read)
                held = Record{};
            log.reset();
            finished();
        });
    }

    // The end of a page download for finish: the page's unpublished flag,
    // and when it read, take (which fetches the record and keeps the round
    // file) under the procedure's error guard.
    Completion afterPage(const QString &procedure, const OfficialPage &page, std::function<void()> take,
                         Completion finish)
    {
        return [this, procedure, &page, take = std::move(take), finish = std::move(finish)](bool parsed) {
            m_unpublished = page.unpublished();
            m_failure = page.failure();
            finish(parsed && m_err.guard(procedure, false, [&] {
                take();
                return true;
            }));
        };
    }

    // The outcome of an operation that needs no network and so ends before
    // it returns.
    static bool endsAtOnce(const std::function<void(Completion)> &start)
    {
        bool outcome = false;
        start([&outcome](bool ok) { outcome = ok; });
        return outcome;
    }

    // Loads the round file of the round and group into record. A file that
    // is there but does not read is remembered: a download may replace it.
    template<typename XmlFile, typename Record>
    bool loadRoundFile(XmlFile &xml, qint32 roundNumber, const QString &group, Record &record,
                       Record (XmlFile::*getRecord)() const)
    {
        const QString fileName = xml.getFileName(roundNumber, group);
        if (!xml.xmlLoad(fileName)) {
            if (PathRules::fileExists(fileName))
                m_unreadableFile = fileName;
            return false;
        }
        record = (xml.*getRecord)();
        return true;
    }

    // Writes a downloaded record as the round file of its own round and
    // group. A download never replaces a file that reads; one that did not
    // read in this get operation is set aside first (see setAsideUnreadable).
    template<typename XmlFile, typename Record>
    void keepAsNewRoundFile(XmlFile &xml, const Record &record, void (XmlFile::*setRecord)(const Record &),
                            const OfficialPage &page)
    {
        const QString fileName = xml.getFileName(record.roundNumber, record.group);
        if (PathRules::fileExists(fileName) && !setAsideUnreadable(fileName, page))
            return;
        (xml.*setRecord)(record);
        xml.xmlSave(fileName);
    }

    ErrorReporter m_err;
    bool m_unpublished = false;

private:
    bool askDownload() const;
    // When fileName is the file that did not read in this get operation:
    // renames it to fileName + ".broken" (replacing an older one), tells the
    // connection log and gives true. Otherwise, or when the rename fails,
    // false: the file stays as it is.
    bool setAsideUnreadable(const QString &fileName, const OfficialPage &page) const;

    QString m_unreadableFile;
    DownloadFailure m_failure;

    QString m_kindWord;
    bool m_initialized = false;
    bool m_cancel = false;
    bool m_progressOpen = true;
};

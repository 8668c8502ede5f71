#pragma once

#include "app/AppState.h"
#include "app/HeldNotices.h"
#include "app/JobProgress.h"
#include "app/JobRunner.h"
#include "app/PageControllers.h"
#include "app/RoundSelection.h"
#include "evaluation/EvaluationTables.h"
#include "singles/SingleListStore.h"
#include "support/Completion.h"

#include <QList>
#include <QObject>
#include <QString>

// What the main window's pages share, and the rules of the frame around
// them: the round selection (which owns the current round's records), the
// user's list of singles with its file, the controllers of the singles and
// check pages, the runner of long jobs, the current page and the state kept
// in QUDO.ini. The controllers work from the start; a page, when
// the window builds it, attaches its views to them. The window binds its
// controls to the document and learns what changed from its signals, which a
// command holds back until it ends.
class MainDocument : public QObject
{
    Q_OBJECT

public:
    enum Page : int { PageHome = 0, PageSingles = 1, PageCheck = 2 };

    explicit MainDocument(QObject *parent = nullptr);

    RoundSelection &roundSelection() { return m_main; }

    // Reads QUDO.ini, readies the round selection and creates the user folder.
    void load();
    // Puts the round kept in QUDO.ini into the round box, which loads it.
    void showSavedRound();
    // Writes QUDO.ini with what the window shows now.
    bool saveAppState();

    const AppState &state() const { return m_state; }
    void setDownloadMessage(bool ask) { m_state.downloadMessage = ask; }
    void setResultAll(bool all) { m_state.resultAll = all; }

    // Long work on the list, its file or the 収支履歴 runs here, one job
    // at a time; while one runs the list takes no edits.
    JobRunner &jobs() { return m_jobs; }
    // A job or a download runs: the commands that would touch what it works
    // on wait (busyChanged tells when that changes).
    bool busy() const { return m_jobs.isRunning() || m_downloads > 0; }
    // The page becomes current and shows what it shows now; the check page
    // grades a list it has not graded, beside the window for a long one.
    bool selectPage(int page);
    int currentPage() const { return m_page; }

    // Until the round box has loaded a round, the round kept in QUDO.ini.
    qint32 roundNumber() const { return m_roundLoaded ? m_main.roundNumber() : m_state.roundNumber; }
    QString group() const { return m_main.group(); }
    const ScheduleData &schedule() const { return m_main.schedule(); }
    const VoteData &vote() const { return m_main.vote(); }
    const ResultData &result() const { return m_main.result(); }
    QString roundCaption() const { return m_roundCaption; }
    QString statusBarText() const;

    // 開催情報, 投票状況 and くじ結果 of the round.
    // A download holds the document busy and the window's notices from
    // beginDownload until endDownload, which may come long after the command
    // that started it returned.
    void beginDownload();
    void endDownload();

    SingleListStore &singlesStore() { return m_singles; }
    const QList<qint32> &singles() const { return m_singles.codes(); }
    const MarkCounts &singleFrame() const { return m_singles.frame(); }
    // A whole-list replacement (file, clipboard, sorting, duplicates): the
    // list and its recounted frame.
    void replaceSingles(const QList<qint32> &singles);
    void replaceCounted(const CountedSingles &singles);

    // The controllers of the singles page and the check page; the pages
    // attach their views to them.
    SheetMatchGrid &singleGame() { return m_pages.singleGame(); }
    SinglesPageController &singlesView() { return m_pages.singlesView(); }
    MatchList &matchList() { return m_pages.matchList(); }
    CheckPageController &resultEvaluation() { return m_pages.checkPage(); }
    // 当せんシングル一覧 of the check page; none after a box when it has
    // not graded the list.
    std::optional<WinningSingles> winningSingles() const { return m_pages.winningSingles(m_main); }

    // The check page's 次の結果を表示 and 全ての結果を表示 can be used: the
    // round has its result and not all of it is shown yet.
    bool revealEnabled() const;
    void revealNext();
    void revealAll();
    // The check page with every official outcome of the round shown.
    void showFullResult();
    bool percentView() const { return m_percentView; }
    void setPercentView(bool percent);
    QString currentFile() const { return m_singles.file(); }
    // The list was saved to path, the file it names from now on.
    void setCurrentFile(const QString &path);
    // The list differs from its file or, with no file, holds singles.
    bool isModified() const { return m_singles.modified(); }
    QString userFolder() const { return m_userFolder; }
    // The list read from path, which it names from now on.
    void openList(const CountedSingles &singles, const QString &path);
    // A new list that no file holds yet (an import that replaced the list).
    void replaceAsNew(const CountedSingles &singles);
    // Forgets the singles and the file.
    void clearDocument();
    // 元に戻す and やり直し of the last change of the list (false, nothing
    // done, while a job runs or when there is none); the page at hand shows it.
    bool undo();
    bool redo();

    QString title() const;

    // A command: what it changes is told to the window once, when the
    // outermost command ends, so that the window is not re-entered halfway.
    class CommandScope : public HeldNotices::Command
    {
    public:
        explicit CommandScope(MainDocument &document) : HeldNotices::Command(document.m_notices) {}
    };

Q_SIGNALS:
    // The round box must show this text.
    void roundTextChange(const QString &text);
    // The round's records were reloaded: refresh what shows them.
    void roundChange();
    // The official download buttons must be refreshed.
    void downloadStatesChange();
    void pageChange(int page);
    void titleChange(const QString &title);
    // The check page's reveal buttons must be refreshed.
    void resultButtonsChange();
    // A job or a download began or ended: what the window offers follows,
    // the download buttons among it (OfficialDownloads::enabled()).
    void busyChanged(bool busy);

private:
    enum Notice : unsigned {
        RoundTextNotice = 1,
        RoundNotice = 2,
        DownloadNotice = 4,
        PageNotice = 8,
        TitleNotice = 16,
        ResultButtonsNotice = 32
    };

    void onRoundNumberChange(qint32 roundNumber, const QString &group);
    void refreshPage(int page);
    void showCheckPage();
    bool changeStep(bool (SingleListStore::*step)());
    void onJobsRunning(bool running);
    void notify(Notice notice);
    void tell(unsigned pending);

    RoundSelection m_main;
    AppState m_state;
    int m_downloads = 0;
    HeldNotices m_notices{[this](unsigned pending) { tell(pending); }};
    int m_page = PageHome;
    QString m_roundCaption;
    bool m_roundLoaded = false;
    SingleListStore m_singles;
    bool m_percentView = false;
    QString m_userFolder;
    JobRunner m_jobs;
    JobProgress m_jobProgress{m_jobs};
    PageControllers m_pages{m_singles, m_jobs};
};

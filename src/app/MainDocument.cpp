#include "app/MainDocument.h"

#include "app/HeldRounds.h"
#include "app/RoundInfoText.h"
#include "support/AppFolder.h"
#include "support/AppInfo.h"
#include "support/Ui.h"
#include "support/PathRules.h"

#include <utility>

MainDocument::MainDocument(QObject *parent)
    : QObject(parent)
{
    connect(&m_main, &RoundSelection::roundNumberChange, this, &MainDocument::onRoundNumberChange);
    connect(&m_main, &RoundSelection::roundTextChange, this, [this] { notify(RoundTextNotice); });
    connect(&m_jobs, &JobRunner::runningChanged, this, &MainDocument::onJobsRunning);
    connect(&m_singles, &SingleListStore::documentChange, this, [this] { notify(TitleNotice); });
}

void MainDocument::load()
{
    const bool remembered = PathRules::fileExists(appStatePath());
    m_state = loadAppState();
    m_main.initialize();
    m_userFolder = AppFolder::path() + QStringLiteral("\\UserData\\QUDO");
    PathRules::folderCheck(m_userFolder);
    // A first start shows the latest round the program holds anything of.
    if (!remembered)
        m_state.roundNumber = std::max<qint32>(m_state.roundNumber, HeldRounds::latest(AppFolder::path(), m_userFolder));
}

void MainDocument::showSavedRound()
{
    m_main.setRoundNumber(m_state.roundNumber);
}

bool MainDocument::saveAppState()
{
    m_state.roundNumber = roundNumber();
    return ::saveAppState(m_state);
}

bool MainDocument::selectPage(int page)
{
    m_page = page;
    refreshPage(page);
    notify(PageNotice);
    return true;
}

void MainDocument::refreshPage(int page)
{
    if (page == PageSingles)
        m_pages.showSinglesPage(m_main);
    else if (page == PageCheck)
        showCheckPage();
}

void MainDocument::showCheckPage()
{
    m_pages.showCheckPage(roundNumber(), m_main, m_state.resultAll, busy());
    notify(ResultButtonsNotice);
}

void MainDocument::onJobsRunning(bool running)
{
    m_singles.setLocked(running);
    if (m_downloads == 0)
        Q_EMIT busyChanged(running);
    // After everyone has heard that the job ended.
    if (!running && m_pages.gradingWaits())
        QMetaObject::invokeMethod(this, [this] {
            if (m_pages.gradingWaits() && m_page == PageCheck && !busy())
                showCheckPage();
        }, Qt::QueuedConnection);
}

bool MainDocument::revealEnabled() const
{
    return result().roundNumber > 0 && !m_pages.checkPage().fullResult();
}

void MainDocument::revealNext()
{
    m_pages.checkPage().setNextData();
    notify(ResultButtonsNotice);
}

void MainDocument::revealAll()
{
    m_pages.checkPage().setAllData();
    notify(ResultButtonsNotice);
}

void MainDocument::showFullResult()
{
    if (selectPage(PageCheck))
        revealAll();
}

void MainDocument::setPercentView(bool percent)
{
    m_percentView = percent;
    m_pages.setPercentView(percent);
}

void MainDocument::replaceSingles(const QList<qint32> &singles)
{
    m_singles.replace(singles);
}

void MainDocument::replaceCounted(const CountedSingles &singles)
{
    m_singles.replaceCounted(singles);
}

void MainDocument::onRoundNumberChange(qint32 roundNumber, const QString &group)
{
    m_roundLoaded = true;
    m_roundCaption = RoundInfoText::roundCaption(roundNumber, group);
    notify(Notice(RoundNotice | DownloadNotice));
}

QString MainDocument::statusBarText() const
{
    return RoundInfoText::statusBarText(m_roundCaption, vote());
}

void MainDocument::beginDownload()
{
    m_notices.enterCommand();
    if (m_downloads++ == 0 && !m_jobs.isRunning())
        Q_EMIT busyChanged(true);
}

void MainDocument::endDownload()
{
    --m_downloads;
    notify(DownloadNotice);
    if (m_downloads == 0 && !m_jobs.isRunning())
        Q_EMIT busyChanged(false);
    m_notices.leaveCommand();
}

void MainDocument::setCurrentFile(const QString &path)
{
    m_singles.markSaved(path);
}

void MainDocument::openList(const CountedSingles &singles, const QString &path)
{
    m_pages.checkPage().clear();
    m_singles.replaceWithFile(singles, path);
}

void MainDocument::replaceAsNew(const CountedSingles &singles)
{
    openList(singles, QString());
}

void MainDocument::clearDocument()
{
    replaceAsNew({});
}

bool MainDocument::undo()
{
    return changeStep(&SingleListStore::undo);
}

bool MainDocument::redo()
{
    return changeStep(&SingleListStore::redo);
}

// A step undone or redone shows on the page at hand as any other change of
// the list does.
bool MainDocument::changeStep(bool (SingleListStore::*step)())
{
    CommandScope command(*this);
    if (!(m_singles.*step)())
        return false;
    if (m_page != PageHome)
        selectPage(m_page);
    return true;
}

// A "*" after the file's name, as desktop programs show unsaved changes;
// a list that has no file yet shows it after the caption.
QString MainDocument::title() const
{
    const QString mark = m_singles.modified() ? QStringLiteral("*") : QString();
    QString title = AppInfo::mainWindowCaption();
    if (!currentFile().isEmpty())
        title += QStringLiteral(" - [") + PathRules::getFileName(currentFile()) + mark + u']';
    else
        title += mark.isEmpty() ? QString() : u' ' + mark;
    return title;
}

void MainDocument::notify(Notice notice)
{
    m_notices.add(notice);
}

void MainDocument::tell(unsigned pending)
{
    if (pending & RoundTextNotice)
        Q_EMIT roundTextChange(m_main.roundText());
    if (pending & RoundNotice)
        Q_EMIT roundChange();
    if (pending & DownloadNotice)
        Q_EMIT downloadStatesChange();
    if (pending & ResultButtonsNotice)
        Q_EMIT resultButtonsChange();
    if (pending & PageNotice)
        Q_EMIT pageChange(m_page);
    if (pending & TitleNotice)
        Q_EMIT titleChange(title());
}

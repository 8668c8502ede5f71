#include "app/MainDocument.h"

#include "app/HeldRounds.h"
#include "app/RoundInfoText.h"
#include "support/AppFolder.h"
#include "support/AppInfo.h"
#include "support/Ui.h"
#include "support/PathRules.h"

#include <span>
#include <utility>

MainDocument::MainDocument(QObject *parent)
    : QObject(parent)
{
    connect(&m_main, &RoundSelection::roundNumberChange, this, &MainDocument::onRoundNumberChange);
    connect(&m_main, &RoundSelection::roundTextChange, this, [this] { notify(RoundTextNotice); });
    connect(&m_matchList, &MatchList::VoteClick, this, [this] { m_resultEvaluation.setCountVisible(true); });
    connect(&m_jobs, &JobRunner::runningChanged, this, &MainDocument::onJobsRunning);
    connect(&m_singles, &SingleListStore::documentChange, this, [this] { notify(TitleNotice); });
    initializeControllers();
}

// The controllers draw nothing until the pages attach their views.
void MainDocument::initializeControllers()
{
    m_singleGame.initialize(nullptr, 26);
    m_singlesView.initialize(nullptr, nullptr, nullptr);
    m_matchList.initialize(nullptr, nullptr, nullptr, false);
    m_resultEvaluation.initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_resultEvaluation.setCountVisible(false);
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
        showSinglesPage();
    else if (page == PageCheck)
        showCheckPage();
}

void MainDocument::showSinglesPage()
{
    m_singleGame.setScheduleData(schedule());
    m_singlesView.setVoteData(vote());
    m_singlesView.show();
}

void MainDocument::showCheckPage()
{
    m_matchList.showSchedule(schedule());
    m_matchList.vote(vote());
    gradeList();
    m_resultEvaluation.setSingleFrame(m_singles.frame(), m_singles.visible());
    notify(ResultButtonsNotice);
}

namespace {

std::span<const qint32> spanOf(const QList<qint32> &singles)
{
    return {singles.constData(), std::size_t(singles.size())};
}

} // namespace

// A short list is decoded at once; a long one beside the window, after the
// job that runs now, if any.
void MainDocument::gradeList()
{
    CheckPageController &page = m_resultEvaluation;
    page.setRound(roundNumber(), group(), result(), m_state.resultAll);
    const QList<qint32> singles = m_singles.codes();
    const quint64 generation = m_singles.generation();
    m_gradingWaits = false;
    if (!page.needsDecoding(spanOf(singles), generation))
        page.gradeAgain();
    else if (singles.size() <= CheckPageController::ProgressThreshold)
        gradeAtOnce(singles, generation);
    else if (busy()) {
        m_gradingWaits = true;
        page.showUngraded(false);
    } else {
        startGrading(singles, generation);
    }
}

void MainDocument::gradeAtOnce(const QList<qint32> &singles, quint64 generation)
{
    CheckPageController &page = m_resultEvaluation;
    try {
        page.adoptDecoded(CheckPageController::decodedSingles(spanOf(singles), JobControl::unwatched(), page.takeRoom()),
                          generation);
    } catch (const std::exception &) {
        page.decodingFailed(std::current_exception());
    }
}

void MainDocument::startGrading(const QList<qint32> &singles, quint64 generation)
{
    auto room = std::make_shared<ResultGrader>(m_resultEvaluation.takeRoom());
    m_resultEvaluation.showUngraded(true);
    m_jobs.start<ResultGrader>(
        [singles, room](JobControl &control) {
            return CheckPageController::decodedSingles(spanOf(singles), control, std::move(*room));
        },
        [this, generation](const JobEnd &end, ResultGrader decoded) {
            CheckPageController &page = m_resultEvaluation;
            if (end.kind == JobEnd::Failed)
                page.decodingFailed(end.failure);
            else if (end.kind == JobEnd::Stopped || generation != m_singles.generation())
                page.showUngraded(false);
            else
                page.adoptDecoded(std::move(decoded), generation);
        });
}

void MainDocument::onJobsRunning(bool running)
{
    m_singles.setLocked(running);
    if (m_downloads == 0)
        Q_EMIT busyChanged(running);
    // After everyone has heard that the job ended.
    if (!running && m_gradingWaits)
        QMetaObject::invokeMethod(this, [this] {
            if (m_gradingWaits && m_page == PageCheck && !busy())
                showCheckPage();
        }, Qt::QueuedConnection);
}

bool MainDocument::revealEnabled() const
{
    return result().roundNumber > 0 && !m_resultEvaluation.fullResult();
}

void MainDocument::RevealNext()
{
    m_resultEvaluation.setNextData();
    notify(ResultButtonsNotice);
}

void MainDocument::RevealAll()
{
    m_resultEvaluation.setAllData();
    notify(ResultButtonsNotice);
}

void MainDocument::showFullResult()
{
    if (selectPage(PageCheck))
        RevealAll();
}

void MainDocument::setPercentView(bool percent)
{
    m_percentView = percent;
    m_singlesView.setSinglePercent(percent);
    m_resultEvaluation.setPercent(percent);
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

std::array<bool, 3> MainDocument::officialDownloadEnabled() const
{
    // A round file that exists but could not be read is replaced by a
    // download, so its button stays usable; none while a job or a download runs.
    if (busy())
        return {false, false, false};
    const bool round = roundNumber() > 0 && !m_main.noGame();
    return {!m_main.checkScheduleFile() || (round && schedule().roundNumber <= 0),
            !m_main.checkVoteFile() || (round && vote().roundNumber <= 0),
            !m_main.checkResultFile() || (round && result().roundNumber <= 0)};
}

void MainDocument::officialDownload(int index, Completion done)
{
    if (busy()) {
        if (done)
            done(false);
        return;
    }
    beginDownload();
    const Completion finish = [this, done = std::move(done)](bool took) {
        endDownload();
        if (done)
            done(took);
    };
    // An empty round box (-1) names no round either.
    if (roundNumber() <= 0) {
        Ui::instance().showMessage(Ui::Icon::Information, AppInfo::title(), QStringLiteral("開催回を設定して下さい"));
        finish(false);
        return;
    }
    const bool ask = m_state.downloadMessage;
    switch (index) {
    case 0: m_main.getSchedule(ask, finish); break;
    case 1: m_main.getVote(ask, finish); break;
    case 2: m_main.getResult(ask, finish); break;
    default: finish(false); break;
    }
}

void MainDocument::beginDownload()
{
    ++m_commandDepth;
    if (m_downloads++ == 0 && !m_jobs.isRunning())
        Q_EMIT busyChanged(true);
}

void MainDocument::endDownload()
{
    --m_downloads;
    notify(DownloadNotice);
    if (m_downloads == 0 && !m_jobs.isRunning())
        Q_EMIT busyChanged(false);
    if (--m_commandDepth == 0)
        tellPending();
}

void MainDocument::setCurrentFile(const QString &path)
{
    m_singles.markSaved(path);
}

void MainDocument::openList(const CountedSingles &singles, const QString &path)
{
    m_resultEvaluation.clear();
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

QString MainDocument::versionText()
{
    return QStringLiteral("Version ") + AppInfo::getVersionString();
}

void MainDocument::notify(Notice notice)
{
    m_pending |= notice;
    if (m_commandDepth == 0)
        tellPending();
}

void MainDocument::tellPending()
{
    while (m_pending != 0) {
        const unsigned pending = std::exchange(m_pending, 0);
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
}

MainDocument::CommandScope::~CommandScope()
{
    if (--m_document.m_commandDepth == 0)
        m_document.tellPending();
}

#include "app/MainCommands.h"

#include "acquisition/TeamNameUpdate.h"
#include "app/MainDocument.h"
#include "app/ProtectedFolder.h"
#include "singles/DuplicateSingles.h"
#include "singles/ClipboardImport.h"
#include "singles/ClipboardExport.h"
#include "singles/SingleSorter.h"
#include "support/AppFolder.h"
#include "support/AppInfo.h"
#include "support/Ui.h"
#include "support/PathRules.h"
#include "support/JobControl.h"
#include "support/Clipboard.h"

#include <QUrl>

#include <memory>
#include <span>

MainCommands::MainCommands(MainDocument &document, FileDialogs &dialogs, Clipboard &clipboard)
    : m_document(document)
    , m_clipboard(clipboard)
    , m_files(document, dialogs)
    , m_latestRound(document)
    , m_downloadAll(document)
{
}

// A whole-list job: the list as it is now, reordered or cleaned beside the
// window; what it gives replaces the list unless 中止 was pressed.
void MainCommands::startListJob(const QString &message, std::function<QList<qint32>(QList<qint32>, JobControl &)> work,
                                std::function<void(const JobEnd &, const CountedSingles &)> apply)
{
    const QList<qint32> singles = m_document.singles();
    m_document.jobs().start<CountedSingles>(
        [message, singles, work = std::move(work)](JobControl &control) {
            control.setProgress(0, 0, message);
            return CountedSingles::of(work(singles, control));
        },
        std::move(apply));
}

void MainCommands::sort(SortKind kind, int item, bool ascending)
{
    if (m_document.busy() || m_document.singles().isEmpty())
        return;
    auto sorter = std::make_shared<SingleSorter>();
    sorter->setVoteData(m_document.vote());
    startListJob(
        sortMessage(),
        [sorter, kind, item, ascending](QList<qint32> singles, JobControl &control) {
            sorter->setJobControl(&control);
            const std::span<qint32> list(singles.data(), std::size_t(singles.size()));
            switch (kind) {
            case ByEstimate: sorter->moneySort(list, item, ascending); break;
            case ByMark: sorter->markSort(list, item, ascending); break;
            case ByPopularity: sorter->popularitySort(list, item, ascending); break;
            }
            return singles;
        },
        [this, sorter](const JobEnd &end, const CountedSingles &sorted) {
            sorter->reportBadCodes();
            if (end.kind != JobEnd::Finished)
                return;   // the old order stays
            MainDocument::CommandScope command(m_document);
            m_document.replaceCounted(sorted);
            if (m_document.currentPage() != MainDocument::PageHome)
                m_document.selectPage(m_document.currentPage());
        });
}

void MainCommands::sortByHits(bool ascending)
{
    if (m_document.busy() || m_document.singles().isEmpty())
        return;
    CheckPageController &result = m_document.resultEvaluation();
    if (!result.list().gradesMatch(m_document.singles().size()))
        return;
    const std::span<const quint8> codes = result.grader().gradeCodes();
    const std::vector<quint8> grades(codes.begin(), codes.end());
    startListJob(
        sortMessage(),
        [grades, ascending](QList<qint32> singles, JobControl &control) {
            GradingWork::sortByGrade(std::span<qint32>(singles.data(), std::size_t(singles.size())), grades,
                                             ascending, control);
            return singles;
        },
        [this](const JobEnd &end, const CountedSingles &sorted) {
            if (end.kind == JobEnd::Failed)
                m_document.resultEvaluation().list().reportSortFailure(end.failure);
            if (end.kind != JobEnd::Finished)
                return;
            MainDocument::CommandScope command(m_document);
            m_document.replaceCounted(sorted);
            m_document.selectPage(m_document.currentPage());
        });
}

void MainCommands::removeDuplicates()
{
    if (m_document.busy() || m_document.singles().isEmpty())
        return;
    const qsizetype before = m_document.singles().size();
    startListJob(
        QStringLiteral("重複したシングルの検索中"),
        [](QList<qint32> singles, JobControl &control) { return DuplicateSingles::without(singles, control); },
        [this, before](const JobEnd &end, const CountedSingles &kept) {
            if (end.kind != JobEnd::Finished)
                return;
            MainDocument::CommandScope command(m_document);
            if (DuplicateSingles::tellResult(before, kept.codes.size()))
                m_document.replaceCounted(kept);
            m_document.selectPage(MainDocument::PageCheck);
        });
}

QString MainCommands::sortMessage()
{
    return QStringLiteral("シングルの並べ替え中");
}

void MainCommands::copyToClipboard(int layout)
{
    ClipboardExport(m_clipboard).clipExport(qint16(layout), m_document.singles());
}

void MainCommands::importFromClipboard()
{
    if (m_document.busy())
        return;
    const QString text = m_clipboard.text();
    m_document.jobs().start<ImportedText>(
        [text](JobControl &control) {
            control.setProgress(0, 0, QStringLiteral("クリップボードからの取り込み中"));
            ClipboardImport::Reading reading = ClipboardImport::singlesOfText(text, control);
            const std::vector<qint32> singles = std::exchange(reading.singles, {});
            return ImportedText{CountedSingles::of(QList<qint32>(singles.begin(), singles.end())), reading};
        },
        [this](const JobEnd &end, const ImportedText &imported) {
            if (end.kind == JobEnd::Finished)
                takeImported(imported);
        });
}

// Nothing to take says so; a list that has singles is replaced by what was
// read, or has it added after them, as the user chooses.
void MainCommands::takeImported(const ImportedText &imported)
{
    const qsizetype count = imported.singles.codes.size();
    if (count == 0) {
        Ui::instance().showMessage(Ui::Icon::Warning, AppInfo::title(),
                                   QStringLiteral("クリップボードにシングルがありません（%1 行）").arg(imported.reading.lines));
        return;
    }
    Ui::Answer answer = Ui::Answer::Yes;
    if (!m_document.singles().isEmpty())
        answer = Ui::instance().showChoice(
            Ui::Icon::Question, AppInfo::title(),
            QStringLiteral("リストには %1 口のシングルがあります。\r\n取り込んだ %2 口で置き換えますか、後ろに追加しますか？")
                .arg(m_document.singles().size())
                .arg(count),
            QStringLiteral("置き換え"), QStringLiteral("追加"), Ui::Answer::No);
    if (answer == Ui::Answer::Yes)
        m_files.whenChangesSafe([this, imported] { showImported(imported, false); });
    else if (answer == Ui::Answer::No)
        showImported(imported, true);
}

// A replaced list is a new one, named by no file; added singles go with the
// list and its file.
void MainCommands::showImported(const ImportedText &imported, bool added)
{
    MainDocument::CommandScope command(m_document);
    if (added)
        m_document.replaceCounted(CountedSingles::joined(CountedSingles{m_document.singles(), m_document.singleFrame()},
                                                         imported.singles));
    else
        m_document.replaceAsNew(imported.singles);
    m_document.selectPage(MainDocument::PageCheck);
    QString text = QString::number(imported.singles.codes.size()) + QStringLiteral("口取り込みしました");
    if (imported.reading.unread > 0)
        text += QStringLiteral("\r\n読み取れない %1 行を読み飛ばしました（最初は %2 行目）")
                    .arg(imported.reading.unread)
                    .arg(imported.reading.firstUnread);
    Ui::instance().showMessage(Ui::Icon::Information, AppInfo::title(), text);
}

QString MainCommands::manualAddress()
{
    const QString page = AppInfo::title().toLower().remove(u' ') + QStringLiteral(".html");
    return QUrl::fromLocalFile(PathRules::toNativePath(AppFolder::shippedPath() + QStringLiteral("\\manual\\") + page))
        .toString();
}

void MainCommands::openManual()
{
    // Without a browser set up nothing would show: the box names the file.
    if (!Ui::instance().openAddress(manualAddress()))
        Ui::instance().showMessage(Ui::Icon::Warning, AppInfo::title(),
                                   QStringLiteral("マニュアルを開けませんでした。\r\n")
                                       + QUrl(manualAddress()).toLocalFile());
}

void MainCommands::updateTeamNames(bool askFirst, Completion done)
{
    if (m_document.busy() || !ProtectedFolder::checkUpdateAllowed(AppFolder::path())) {
        if (done)
            done(false);
        return;
    }
    m_document.beginDownload();
    // The update lives until its end, which lets it go.
    auto update = std::make_shared<TeamNameUpdate>();
    update->downloadTeamName2(askFirst, [this, update, done = std::move(done)](bool current) {
        if (current)
            m_document.roundSelection().scheduleInitialize();
        m_document.endDownload();
        if (done)
            done(current);
    });
}

MainCommands::SortItems MainCommands::enabledSortItems() const
{
    SortItems items;
    items.listFree = !m_document.busy();
    items.estimatesAndPopularity = items.listFree && m_document.vote().roundNumber != 0;
    items.hits = items.listFree && m_document.currentPage() == MainDocument::PageCheck;
    items.singlesEditing = items.listFree && m_document.currentPage() == MainDocument::PageSingles;
    return items;
}

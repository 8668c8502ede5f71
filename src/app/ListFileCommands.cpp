#include "app/ListFileCommands.h"

#include "app/FileDialogs.h"
#include "app/MainDocument.h"
#include "singles/SinglesCsvFile.h"
#include "support/AppInfo.h"
#include "support/JobControl.h"
#include "support/PathRules.h"
#include "support/Ui.h"

#include <QFileInfo>

#include <memory>
#include <span>

namespace {

const QString csvFilter = QStringLiteral("CSVファイル(*.csv)");

// The save dialog asked about the name as the user typed it; a file that
// takes its place only once ".csv" is added is asked about here.
bool mayReplace(const QString &path)
{
    using FSO = PathRules;
    return !FSO::fileExists(path)
           || Ui::instance().askYesNo(QStringLiteral("名前を付けて保存"),
                                      QStringLiteral("%1 は既に存在します。\r\n上書きしますか？").arg(FSO::getFileName(path)),
                                      Ui::Icon::Warning, Ui::Answer::No);
}

} // namespace

ListFileCommands::ListFileCommands(MainDocument &document, FileDialogs &dialogs)
    : m_document(document)
    , m_dialogs(dialogs)
{
}

void ListFileCommands::newFile()
{
    if (m_document.busy())
        return;   // the action is disabled while a job runs
    whenChangesSafe([this] {
        MainDocument::CommandScope command(m_document);
        m_document.selectPage(MainDocument::PageHome);
        m_document.clearDocument();
    });
}

void ListFileCommands::open()
{
    if (m_document.busy())
        return;
    whenChangesSafe([this] {
        const QString proposed = SinglesCsvFile::getCsvFileName(m_document.roundNumber(), m_document.group());
        const QString path =
            m_dialogs.openFileName(QStringLiteral("ファイルを開く"), csvFilter, m_document.userFolder(), proposed);
        if (!path.isEmpty())
            openPath(path);
    });
}

void ListFileCommands::whenChangesSafe(std::function<void()> then)
{
    if (!m_document.isModified()) {
        then();
        return;
    }
    switch (Ui::instance().showQuestion(Ui::Icon::Question, AppInfo::title(), QStringLiteral("変更を保存しますか？"),
                                        Ui::Buttons::YesNoCancel, Ui::Answer::Yes)) {
    case Ui::Answer::Yes: saveThen(std::move(then)); break;
    case Ui::Answer::No: then(); break;
    default: break;
    }
}

// The name as the user typed it when that file exists; ".csv" is added
// only to a name without an extension that does not exist.
QString ListFileCommands::pathToOpen(const QString &chosen)
{
    if (PathRules::fileExists(chosen) || !PathRules::getExtensionName(chosen).isEmpty())
        return chosen;
    return PathRules::extensionCheck(chosen, QStringLiteral("csv"));
}

void ListFileCommands::openPath(const QString &chosen, std::function<void()> opened)
{
    const QString path = pathToOpen(chosen);
    auto report = std::make_shared<SinglesCsvFile::LoadReport>();
    m_document.jobs().start<CountedSingles>(
        [path, report](JobControl &control) {
            const std::vector<qint32> singles = SinglesCsvFile().loadJob(path, control, report.get());
            return CountedSingles::of(QList<qint32>(singles.begin(), singles.end()));
        },
        [this, path, report, opened = std::move(opened)](const JobEnd &end, const CountedSingles &singles) {
            if (end.kind == JobEnd::Stopped)
                return;   // the list and its file stay as they were
            if (showOpened(path, end, singles, *report) && opened)
                opened();
        });
}

// What 開く shows once the file is read: its list, round and name, and what
// it passed over. A file that could not be read, or that holds no single
// though it has lines, leaves the list, its file name and the round as they
// were, so that nothing the user had is lost and 上書き保存 never replaces
// that file with an empty list.
bool ListFileCommands::showOpened(const QString &path, const JobEnd &end, const CountedSingles &singles,
                              const SinglesCsvFile::LoadReport &report)
{
    if (end.kind == JobEnd::Failed) {
        SinglesCsvFile().reportLoadFailure(end.failure);
        return false;
    }
    if (singles.codes.isEmpty() && report.skipped > 0) {
        Ui::instance().showMessage(Ui::Icon::Warning, AppInfo::title(),
                                   QStringLiteral("%1 にはシングルがありません（%2 行）")
                                       .arg(PathRules::getFileName(path))
                                       .arg(report.lines));
        return false;
    }
    MainDocument::CommandScope command(m_document);
    m_document.openList(singles, path);
    if (const qint32 round = SinglesCsvFile::readRoundNumber(path); round > 0)
        m_document.roundSelection().setRoundNumber(round);
    m_document.selectPage(MainDocument::PageSingles);
    if (report.skipped > 0)
        Ui::instance().showMessage(Ui::Icon::Information, AppInfo::title(),
                                   QStringLiteral("シングルでない %1 行を読み飛ばしました（最初は %2 行目）")
                                       .arg(report.skipped)
                                       .arg(report.firstSkipped));
    return true;
}

void ListFileCommands::save()
{
    if (!m_document.busy())
        saveThen({});
}

void ListFileCommands::saveThen(std::function<void()> saved)
{
    if (m_document.currentFile().isEmpty())
        saveAsThen(std::move(saved));
    else if (mayEmpty(m_document.currentFile()))
        saveTo(m_document.currentFile(), std::move(saved));
}

// An empty list saved over a file that holds something empties it: asked
// first, No preselected.
bool ListFileCommands::mayEmpty(const QString &path) const
{
    if (!m_document.singles().isEmpty() || QFileInfo(PathRules::toNativePath(path)).size() == 0)
        return true;
    return Ui::instance().askYesNo(QStringLiteral("上書き保存"),
                                   QStringLiteral("シングルがありません。\r\n%1 を空のファイルにしますか？")
                                       .arg(PathRules::getFileName(path)),
                                   Ui::Icon::Warning, Ui::Answer::No);
}

void ListFileCommands::saveAs()
{
    if (!m_document.busy())
        saveAsThen({});
}

void ListFileCommands::saveAsThen(std::function<void()> saved)
{
    const QString proposed = m_document.currentFile().isEmpty()
                                 ? SinglesCsvFile::getCsvFileName(m_document.roundNumber(), m_document.group())
                                 : m_document.currentFile();
    const QString chosen = m_dialogs.saveFileName(QStringLiteral("名前を付けて保存"), csvFilter, m_document.userFolder(), proposed);
    if (chosen.isEmpty())
        return;
    const QString path = PathRules::extensionCheck(chosen, QStringLiteral("csv"));
    if (path != chosen && !mayReplace(path))
        return;
    saveTo(path, std::move(saved));
}

// The list as it is now goes to the file; a saved file becomes the current
// one, and then saved runs.
void ListFileCommands::saveTo(const QString &path, std::function<void()> saved)
{
    const QList<qint32> singles = m_document.singles();
    m_document.jobs().start<bool>(
        [path, singles](JobControl &control) {
            SinglesCsvFile().saveJob(path, std::span<const qint32>(singles.constData(), std::size_t(singles.size())),
                                     control);
            return true;
        },
        [this, path, saved = std::move(saved)](const JobEnd &end, bool) {
            if (end.kind == JobEnd::Failed)
                SinglesCsvFile().reportSaveFailure(end.failure);
            if (end.kind != JobEnd::Finished)
                return;
            m_document.setCurrentFile(path);
            if (saved)
                saved();
        });
}

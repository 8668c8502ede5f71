#include "app/HistoryCommands.h"

#include "app/FileDialogs.h"
#include "app/MainDocument.h"
#include "history/HistoryCsv.h"
#include "history/HistoryFiles.h"
#include "history/HistoryReport.h"
#include "support/AppFolder.h"
#include "support/PathRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

HistoryCommands::HistoryCommands(MainDocument &document, FileDialogs &dialogs, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_dialogs(dialogs)
{
    connect(&m_document, &MainDocument::busyChanged, this, [this] { Q_EMIT busyChanged(busy()); });
}

void HistoryCommands::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT busyChanged(this->busy());
}

QStringList HistoryCommands::folders() const
{
    if (!m_chosenFolder.isEmpty())
        return {m_chosenFolder};
    return HistoryFiles::defaultFolders(m_document.userFolder(), m_document.currentFile());
}

QString HistoryCommands::foldersText() const
{
    const QDir program(PathRules::toNativePath(AppFolder::path()));
    QStringList shown;
    for (const QString &folder : folders()) {
        const QString relative = program.relativeFilePath(folder);
        shown.append(relative.startsWith(QStringLiteral("..")) || QDir::isAbsolutePath(relative) ? folder : relative);
    }
    return shown.join(QStringLiteral("、"));
}

void HistoryCommands::refresh()
{
    if (busy())
        return;
    rebuild();
}

// The files are read and graded as the document's job; 中止 keeps the table
// as it was.
void HistoryCommands::rebuild()
{
    const QList<HistoryFile> files = HistoryFiles::find(folders());
    setBusy(true);
    const bool started = m_document.jobs().start<QList<HistoryRow>>(
        [files](JobControl &control) { return HistoryReport::build(files, control); },
        [this](const JobEnd &end, const QList<HistoryRow> &rows) {
            setBusy(false);
            if (end.kind != JobEnd::Finished)
                return;
            m_rows = rows;
            m_table.setRows(m_rows);
            m_chart.setRows(m_rows);
            Q_EMIT changed();
        });
    if (!started)
        setBusy(false);
}

void HistoryCommands::chooseFolder()
{
    if (m_busy)
        return;
    const QString folder = m_dialogs.folderName(QStringLiteral("フォルダの選択"), folders().value(0));
    if (folder.isEmpty())
        return;
    m_chosenFolder = QFileInfo(PathRules::toNativePath(folder)).absoluteFilePath();
    refresh();
}

QList<qint32> HistoryCommands::roundsWithoutResult() const
{
    QList<qint32> rounds;
    for (const HistoryRow &row : m_rows)
        if (row.state == HistoryRow::State::NoResult && !rounds.contains(row.roundNumber))
            rounds.append(row.roundNumber);
    std::sort(rounds.begin(), rounds.end());
    return rounds;
}

void HistoryCommands::downloadResults()
{
    if (busy())
        return;
    setBusy(true);
    m_document.beginDownload();
    m_download.run(roundsWithoutResult(), [this](bool) {
        m_document.endDownload();
        setBusy(false);
        rebuild();
    });
}

void HistoryCommands::saveCsv()
{
    if (m_busy)
        return;
    QString path = m_dialogs.saveFileName(QStringLiteral("CSVに保存"), QStringLiteral("CSVファイル(*.csv)"),
                                          folders().value(0), QStringLiteral("収支履歴.csv"));
    if (path.isEmpty())
        return;
    HistoryCsv::save(PathRules::extensionCheck(path, QStringLiteral("csv")), m_rows);
}

QString HistoryCommands::fileAtGridRow(int gridRow) const
{
    const int index = m_table.rowAt(gridRow);
    return index >= 0 ? m_rows[index].path : QString();
}

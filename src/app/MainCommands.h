#pragma once

#include "app/JobRunner.h"
#include "singles/ClipboardImport.h"
#include "singles/SingleListStore.h"
#include "singles/SinglesCsvFile.h"
#include "support/Completion.h"

#include <QList>
#include <QString>

#include <functional>

class Clipboard;
class FileDialogs;
class MainDocument;

// The commands of the main window's menus and buttons, on its document: the
// singles files, sorting, duplicate removal, the clipboard, the manual and
// the team-name update. The window binds its actions to them. The long ones
// run as the document's jobs and refuse to start while one runs (their
// actions are disabled then).
class MainCommands
{
public:
    MainCommands(MainDocument &document, FileDialogs &dialogs, Clipboard &clipboard);

    void newFile();
    void open();
    // Runs then once the user's unsaved changes are safe: there were none,
    // the user had them saved (はい, as 上書き保存 does, asking for a name
    // when there is none) or gave them up (いいえ). キャンセル, a name not
    // given and a save that failed run nothing.
    void whenChangesSafe(std::function<void()> then);
    // What 開く does with the file the dialog gave: load it beside the
    // window, then select its round, show the singles page, make it the
    // current file and run opened; 中止, a file that does not read and one
    // without singles leave everything as it was.
    void openPath(const QString &path, std::function<void()> opened = {});
    void save();
    void saveAs();

    // Sort kinds of the シングル並べ替え menu.
    enum SortKind { ByEstimate = 1, ByMark = 2, ByPopularity = 3 };
    void sort(SortKind kind, int item, bool ascending);
    void sortByHits(bool ascending);
    void removeDuplicates();

    // 3: one single a line, 4: one single a column.
    void copyToClipboard(int layout);
    void importFromClipboard();

    static void openManual();
    void updateTeamNames(bool askFirst, Completion done = {});

    // Which sort items can be used now.
    struct SortItems
    {
        bool estimatesAndPopularity = false;   // the round has vote data
        bool hits = false;                     // on the check page
        bool singlesEditing = false;           // on the singles page
        bool listFree = true;                  // no job works on the list
    };
    SortItems enabledSortItems() const;

    static QString manualAddress();

private:
    struct ImportedText
    {
        CountedSingles singles;
        ClipboardImport::Reading reading;   // its singles moved to the list above
    };

    static QString pathToOpen(const QString &chosen);
    void saveThen(std::function<void()> saved);
    void saveAsThen(std::function<void()> saved);
    void takeImported(const ImportedText &imported);
    void showImported(const ImportedText &imported, bool added);
    bool showOpened(const QString &path, const JobEnd &end, const CountedSingles &singles,
                    const SinglesCsvFile::LoadReport &report);
    bool mayEmpty(const QString &path) const;
    void saveTo(const QString &path, std::function<void()> saved);
    void startListJob(const QString &message, std::function<QList<qint32>(QList<qint32>, JobControl &)> work,
                      std::function<void(const JobEnd &, const CountedSingles &)> apply);
    static QString sortMessage();

    MainDocument &m_document;
    FileDialogs &m_dialogs;
    Clipboard &m_clipboard;
};

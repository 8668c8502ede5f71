#pragma once

#include "app/DownloadAll.h"
#include "app/JobRunner.h"
#include "app/LatestRoundProbe.h"
#include "app/ListFileCommands.h"
#include "singles/ClipboardImport.h"
#include "singles/SingleListStore.h"
#include "support/Completion.h"

#include <QList>
#include <QString>

#include <functional>

class Clipboard;
class FileDialogs;
class MainDocument;

// The commands of the main window's menus and buttons, on its document: the
// singles files (files()), sorting, duplicate removal, the clipboard, the manual and
// the team-name update. The window binds its actions to them. The long ones
// run as the document's jobs and refuse to start while one runs (their
// actions are disabled then).
class MainCommands
{
public:
    MainCommands(MainDocument &document, FileDialogs &dialogs, Clipboard &clipboard);

    // 新規作成, 開く, 上書き保存 and 名前を付けて保存.
    ListFileCommands &files() { return m_files; }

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
    // 最新回を確認 and the home page's まとめてダウンロード.
    LatestRoundProbe &latestRound() { return m_latestRound; }
    DownloadAll &downloadAll() { return m_downloadAll; }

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

    void takeImported(const ImportedText &imported);
    void showImported(const ImportedText &imported, bool added);
    void startListJob(const QString &message, std::function<QList<qint32>(QList<qint32>, JobControl &)> work,
                      std::function<void(const JobEnd &, const CountedSingles &)> apply);
    static QString sortMessage();

    MainDocument &m_document;
    Clipboard &m_clipboard;
    ListFileCommands m_files;
    LatestRoundProbe m_latestRound;
    DownloadAll m_downloadAll;
};

#pragma once

#include "app/JobRunner.h"
#include "singles/SinglesCsvFile.h"

#include <QString>

#include <functional>

class FileDialogs;
class MainDocument;
struct CountedSingles;

// The commands on the list's file: 新規作成, 開く, 上書き保存 and 名前を付けて
// 保存, and the question that keeps unsaved changes safe before a command
// drops the list. Reading and writing run as the document's jobs; a job
// stopped or failed leaves the list, its file and the file on disk as they
// were.
class ListFileCommands
{
public:
    ListFileCommands(MainDocument &document, FileDialogs &dialogs);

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

private:
    static QString pathToOpen(const QString &chosen);
    void saveThen(std::function<void()> saved);
    void saveAsThen(std::function<void()> saved);
    bool showOpened(const QString &path, const JobEnd &end, const CountedSingles &singles,
                    const SinglesCsvFile::LoadReport &report);
    bool mayEmpty(const QString &path) const;
    void saveTo(const QString &path, std::function<void()> saved);

    MainDocument &m_document;
    FileDialogs &m_dialogs;
};

#pragma once

#include "checkpage/PayoutPeriod.h"
#include "checkpage/WinningSingles.h"

#include <QString>

class Clipboard;
class FileDialogs;

// The commands of the 当せんシングル一覧 window on the list it shows: save
// it as a CSV file (named in the save dialog) and copy it to the clipboard
// as tab-separated text. Neither changes the list of singles.
class WinningSinglesCommands
{
public:
    // folder: where the save dialog starts.
    WinningSinglesCommands(WinningSingles winners, const PayoutPeriod &period, FileDialogs &dialogs,
                           Clipboard &clipboard, const QString &folder);

    const WinningSingles &winners() const { return m_winners; }
    const PayoutPeriod &period() const { return m_period; }

    // False when cancelled or after the failure was reported.
    bool saveCsv();
    void copy();
    // The name the save dialog proposes: 当せんシングル_<round "000">.csv.
    QString proposedName() const;

private:
    WinningSingles m_winners;
    PayoutPeriod m_period;
    FileDialogs &m_dialogs;
    Clipboard &m_clipboard;
    QString m_folder;
};

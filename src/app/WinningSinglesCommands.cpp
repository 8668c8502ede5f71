#include "app/WinningSinglesCommands.h"

#include "app/FileDialogs.h"
#include "checkpage/WinningSinglesText.h"
#include "singles/ClipboardExport.h"
#include "support/Format.h"
#include "support/PathRules.h"

WinningSinglesCommands::WinningSinglesCommands(WinningSingles winners, const PayoutPeriod &period,
                                               FileDialogs &dialogs, Clipboard &clipboard, const QString &folder)
    : m_winners(std::move(winners))
    , m_period(period)
    , m_dialogs(dialogs)
    , m_clipboard(clipboard)
    , m_folder(folder)
{
}

bool WinningSinglesCommands::saveCsv()
{
    const QString path = m_dialogs.saveFileName(QStringLiteral("CSVに保存"), QStringLiteral("CSVファイル(*.csv)"),
                                                m_folder, proposedName());
    if (path.isEmpty())
        return false;
    return WinningSinglesText::saveCsv(PathRules::extensionCheck(path, QStringLiteral("csv")), m_winners, m_period);
}

void WinningSinglesCommands::copy()
{
    ClipboardExport::putText(m_clipboard, WinningSinglesText::clipboardText(m_winners));
}

QString WinningSinglesCommands::proposedName() const
{
    return QStringLiteral("当せんシングル_") + Format::zeroPadded(m_winners.roundNumber(), 3) + QStringLiteral(".csv");
}

#pragma once

#include "app/WinningSinglesCommands.h"
#include "checkpage/WinningSinglesTable.h"
#include "support/ViewAttachment.h"

#include <QDialog>

class GridView;
class MainDocument;
class QLabel;
class QPushButton;

// The 当せんシングル一覧 window: the winning singles of the check page as it
// stands, with their numbers in the list, marks, grades and prizes, the
// total, and the payout period with the days left (red when few or gone).
// It shows what it was given; the buttons save it as a CSV file or copy it.
// Modal to the main window, so the list it shows stays the page's.
class WinningSinglesWindow : public QDialog
{
    Q_OBJECT

public:
    WinningSinglesWindow(WinningSinglesCommands commands, const QString &roundCaption, QWidget *owner);
    ~WinningSinglesWindow() override;

    // Opens the window of the check page's winning singles as of today;
    // nothing but the page's box when it has not graded the list.
    static WinningSinglesWindow *showForm(QWidget *owner, const MainDocument &document, FileDialogs &dialogs,
                                          Clipboard &clipboard);

    WinningSinglesCommands &commands() { return m_commands; }
    const WinningSinglesTable &table() const { return m_table; }
    GridView *tableView() const { return m_view; }

private:
    QWidget *createButtons();
    QString noteText() const;
    void showPeriod(QLabel *label) const;

    WinningSinglesCommands m_commands;
    WinningSinglesTable m_table;
    GridView *m_view;
    // The table draws on the view until the window goes.
    ViewAttachment m_attached;
};

#include "gui/WinningSinglesWindow.h"

#include "app/MainDocument.h"
#include "gui/GridView.h"
#include "gui/JapaneseFont.h"
#include "gui/PageParts.h"
#include "gui/QtColor.h"
#include "support/WinColor.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *namedLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

WinningSinglesWindow::WinningSinglesWindow(WinningSinglesCommands commands, const QString &roundCaption,
                                           QWidget *owner)
    : QDialog(owner)
    , m_commands(std::move(commands))
    , m_view(new GridView)
{
    setObjectName(QStringLiteral("frmWinners"));
    setWindowTitle(QStringLiteral("当せんシングル一覧"));
    setFont(JapaneseFont::make(9));
    setModal(true);
    m_view->setObjectName(QStringLiteral("picWinners"));
    m_attached = m_table.attach(m_view);
    m_table.setWinners(m_commands.winners());

    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrWinners"));
    scroller->setWidget(m_view);
    scroller->setBackgroundRole(QPalette::Base);
    // The arrow keys scroll a long list.
    scroller->setFocusPolicy(Qt::StrongFocus);
    auto *period = namedLabel(QString(), QStringLiteral("lblPayout"), this);
    showPeriod(period);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(roundCaption, QStringLiteral("lblRound"), this));
    layout->addWidget(scroller, 1);
    layout->addWidget(namedLabel(noteText(), QStringLiteral("lblNote"), this));
    layout->addWidget(period);
    layout->addWidget(createButtons());
    const int frame = 2 * scroller->frameWidth() + PageParts::scaledX(40);
    resize(m_view->width() + frame, PageParts::scaledY(480));
}

WinningSinglesWindow::~WinningSinglesWindow() = default;

QWidget *WinningSinglesWindow::createButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *save = PageParts::button(QStringLiteral("CSVに保存..."), QStringLiteral("cmdSave"), row);
    QPushButton *copy = PageParts::button(QStringLiteral("コピー"), QStringLiteral("cmdCopy"), row);
    QPushButton *close = PageParts::button(QStringLiteral("閉じる"), QStringLiteral("cmdClose"), row);
    layout->addWidget(save);
    layout->addWidget(copy);
    layout->addStretch();
    layout->addWidget(close);
    connect(save, &QPushButton::clicked, this, [this] { m_commands.saveCsv(); });
    connect(copy, &QPushButton::clicked, this, [this] { m_commands.copy(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setDefault(true);
    return row;
}

// What the table alone does not say: no winners, a refunded round, or
// prizes that are estimates.
QString WinningSinglesWindow::noteText() const
{
    const WinningSingles &winners = m_commands.winners();
    if (winners.cancelledRound())
        return QStringLiteral("この開催回は中止です。購入金額が払い戻されます。");
    if (winners.rows().isEmpty())
        return QStringLiteral("当せんしたシングルはありません。");
    if (winners.estimated())
        return QStringLiteral("くじ結果がないため、当せん金は投票率による推定金額です（１～３等）。");
    return QStringLiteral("当せん金はくじ結果の当せん金です。");
}

void WinningSinglesWindow::showPeriod(QLabel *label) const
{
    const PayoutPeriod &period = m_commands.period();
    label->setText(period.text());
    if (period.warning()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QtColor::fromWin(WinColor::Red));
        label->setPalette(palette);
    }
}

WinningSinglesWindow *WinningSinglesWindow::showForm(QWidget *owner, const MainDocument &document,
                                                     FileDialogs &dialogs, Clipboard &clipboard)
{
    std::optional<WinningSingles> winners = document.winningSingles();
    if (!winners)
        return nullptr;
    const PayoutPeriod period(winners->result(), QDate::currentDate());
    auto *window = new WinningSinglesWindow(
        WinningSinglesCommands(std::move(*winners), period, dialogs, clipboard, document.userFolder()),
        document.roundCaption(), owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

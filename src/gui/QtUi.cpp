#include "gui/QtUi.h"

#include "acquisition/HttpTransfer.h"
#include "gui/TransferInputHold.h"
#include "gui/ProgressWindow.h"
#include "gui/ConnectionWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

QMessageBox::Icon toQt(Ui::Icon icon)
{
    switch (icon) {
    case Ui::Icon::Information: return QMessageBox::Information;
    case Ui::Icon::Warning: return QMessageBox::Warning;
    case Ui::Icon::Error: return QMessageBox::Critical;
    case Ui::Icon::Question: return QMessageBox::Question;
    case Ui::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Ui::Buttons buttons)
{
    switch (buttons) {
    case Ui::Buttons::Ok: return QMessageBox::Ok;
    case Ui::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Ui::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Ui::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toQt(Ui::Answer answer)
{
    switch (answer) {
    case Ui::Answer::Ok: return QMessageBox::Ok;
    case Ui::Answer::Cancel: return QMessageBox::Cancel;
    case Ui::Answer::Yes: return QMessageBox::Yes;
    case Ui::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

} // namespace

Ui::Answer QtUi::showMessage(Icon icon, const QString &title, const QString &text, Buttons buttons)
{
    return showQuestion(icon, title, text, buttons, firstButton(buttons));
}

Ui::Answer QtUi::showQuestion(Icon icon, const QString &title, const QString &text, Buttons buttons,
                              Answer preselected)
{
    return ask(icon, title, text, buttons, preselected, {});
}

// yesNoTexts: what the Yes and No buttons say instead of はい and いいえ.
Ui::Answer QtUi::ask(Icon icon, const QString &title, const QString &text, Buttons buttons, Answer preselected,
                     const QStringList &yesNoTexts)
{
    QWidget *parent = QApplication::activeWindow() ? QApplication::activeWindow() : m_mainWindow.data();
    QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
    if (QAbstractButton *button = box.button(toQt(preselected)))
        box.setDefaultButton(qobject_cast<QPushButton *>(button));
    if (yesNoTexts.size() == 2) {
        box.button(QMessageBox::Yes)->setText(yesNoTexts.at(0));
        box.button(QMessageBox::No)->setText(yesNoTexts.at(1));
    }
    // A pending busy pointer must not hide the arrow over the box.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    switch (result) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

Ui::Answer QtUi::showChoice(Icon icon, const QString &title, const QString &text, const QString &yesText,
                            const QString &noText, Answer preselected)
{
    return ask(icon, title, text, Buttons::YesNoCancel, preselected, {yesText, noText});
}

void QtUi::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::paintPending()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QtUi::QtUi() = default;

QtUi::~QtUi()
{
    m_transferHold.reset();
    delete m_connectionLog;
    delete m_progress;
}

ConnectionWindow &QtUi::connectionLog()
{
    if (!m_connectionLog) {
        m_connectionLog = new ConnectionWindow;
        QObject::connect(m_connectionLog, &ConnectionWindow::stopRequested, &HttpTransfer::stopRunning);
    }
    return *m_connectionLog;
}

void QtUi::showConnectionLog()
{
    connectionLog().showOver(m_mainWindow);
}

void QtUi::addConnectionLogLine(const QString &line)
{
    connectionLog().addLine(line);
}

void QtUi::appendConnectionLogText(const QString &text)
{
    connectionLog().appendToLastLine(text);
}

void QtUi::closeConnectionLog()
{
    if (m_connectionLog)
        m_connectionLog->closeLog(m_mainWindow);
    else if (m_mainWindow)
        m_mainWindow->update();
}

void QtUi::beginTransfer()
{
    ConnectionWindow &log = connectionLog();
    log.setStopEnabled(true);
    m_transferHold = std::make_unique<TransferInputHold>(&log, m_mainWindow);
}

void QtUi::endTransfer()
{
    m_transferHold.reset();
    if (m_connectionLog)
        m_connectionLog->setStopEnabled(false);
}

ProgressWindow &QtUi::progressWindow()
{
    if (!m_progress) {
        m_progress = new ProgressWindow(m_mainWindow);
        QObject::connect(m_progress->stopButton(), &QPushButton::clicked, m_progress, [this] {
            if (m_progressStopAction)
                m_progressStopAction();
        });
    }
    return *m_progress;
}

void QtUi::showProgress(const QString &message)
{
    ProgressWindow &window = progressWindow();
    window.resetStop();
    window.setMessage(message);
    window.setMax(1);
    window.setValue(0);
    window.show();
    window.raise();
    window.repaint();
}

void QtUi::setProgressMessage(const QString &message)
{
    if (m_progress)
        m_progress->setMessage(message);
}

void QtUi::setProgressMax(qint32 max)
{
    if (m_progress)
        m_progress->setMax(max);
}

void QtUi::setProgressValue(qint32 value)
{
    if (m_progress)
        m_progress->setValue(value);
}

void QtUi::closeProgress()
{
    if (m_progress)
        m_progress->hide();
}

void QtUi::setProgressStoppable(bool stoppable)
{
    if (m_progress)
        m_progress->setStoppable(stoppable);
}

bool QtUi::progressStopRequested() const
{
    return m_progress && m_progress->stopRequested();
}

void QtUi::setProgressStopAction(std::function<void()> action)
{
    m_progressStopAction = std::move(action);
}

bool QtUi::openAddress(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

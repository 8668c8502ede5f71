#include "acquisition/LoggedDownload.h"

#include "acquisition/BigSettings.h"
#include "acquisition/HttpTransfer.h"
#include "support/TextCodec.h"
#include "support/Ui.h"
#include "support/Utf8Text.h"

#include <QNetworkInterface>

#include <algorithm>
#include <utility>

namespace {

LoggedDownload::LogSession *logSession = nullptr;

} // namespace

LoggedDownload::LogSession::LogSession(bool open)
    : m_outermost(logSession == nullptr)
    , m_open(open)
{
    if (m_outermost)
        logSession = this;
}

LoggedDownload::LogSession::~LogSession()
{
    if (!m_outermost)
        return;
    logSession = nullptr;
    if (m_shown)
        Ui::instance().closeConnectionLog();
}

bool LoggedDownload::showsLog() const
{
    return logSession ? logSession->m_open : m_progressOpen;
}

bool LoggedDownload::closesLog() const
{
    return !logSession && m_progressClose;
}

LoggedDownload::LoggedDownload()
    : m_connectTimeout(bigSettings().connectTimeout)
    , m_receiveTimeout(bigSettings().receiveTimeout)
    , m_transferTimeout(bigSettings().transferTimeout)
{
}

LoggedDownload::~LoggedDownload()
{
    if (m_inputHeld)
        Ui::instance().endTransfer();
}

void LoggedDownload::LaterDeletion::operator()(HttpTransfer *transfer) const
{
    transfer->abandon();
    transfer->deleteLater();
}

bool LoggedDownload::connection() const
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // A platform that lists no interfaces cannot tell: let the transfer try.
    return interfaces.isEmpty() || std::any_of(interfaces.cbegin(), interfaces.cend(), [](const QNetworkInterface &i) {
               return i.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning);
           });
}

void LoggedDownload::setProgressClose(bool close)
{
    m_progressClose = close;
    if (close)
        Ui::instance().closeConnectionLog();
}

void LoggedDownload::getHttpData(const QString &url, const QString &proxy, Completion done)
{
    m_done = std::move(done);
    m_busy = std::make_unique<BusyPointer>();
    m_received.clear();
    m_status = 0;
    if (url.isEmpty() || !connection()) {
        m_failure = DownloadFailure(url.isEmpty() ? DownloadFailure::Kind::BadAddress : DownloadFailure::Kind::CannotConnect);
        finish(false);
        return;
    }
    if (showsLog()) {
        Ui::instance().showConnectionLog();
        if (logSession)
            logSession->m_shown = true;
    }
    if (!m_progressDialogMessage.isEmpty())
        addLog(m_progressDialogMessage, true);
    startTransfer(url, proxy);
}

void LoggedDownload::startTransfer(const QString &url, const QString &proxy)
{
    m_http.reset(new HttpTransfer);
    if (!m_http->setProxy(proxy)) {
        m_failure = DownloadFailure(DownloadFailure::Kind::BadProxy);
        finish(true);
        return;
    }
    m_http->setTimeouts(m_connectTimeout, m_receiveTimeout);
    m_http->setDeadline(m_transferTimeout);
    // A body cut short (time-out, lost connection) is no page, and a body
    // beyond any page's size is not read on.
    m_http->setMaxBodyBytes(MaxBodyBytes);
    // Lets the user reach the connection log's stop button while it runs.
    m_inputHeld = showsLog();
    if (m_inputHeld)
        Ui::instance().beginTransfer();
    addLog(QStringLiteral("[コネクション開始]"), true);
    addLog(url, true);
    QObject::connect(m_http.get(), &HttpTransfer::answerBegan, [this] { addLog(QStringLiteral("受信中 "), true); });
    QObject::connect(m_http.get(), &HttpTransfer::pieceRead, [this] { addLog(QStringLiteral("."), false); });
    m_http->get(url, [this](bool ok) { onTransferEnd(ok); });
}

void LoggedDownload::onTransferEnd(bool ok)
{
    const HttpTransfer &http = *m_http;
    if (http.opened()) {
        m_received = ok ? http.body() : QByteArray();
        m_status = http.status();
    }
    m_failure = DownloadFailure::of(http);
    logFailure(http);
    if (http.opened())
        addLog(QStringLiteral("[コネクション終了]"), true);
    if (std::exchange(m_inputHeld, false))
        Ui::instance().endTransfer();
    finish(true);
}

// shown: the log was offered (a transfer was attempted), so it closes now
// unless a log session or the client's switch keeps it.
void LoggedDownload::finish(bool shown)
{
    if (shown && showsLog() && closesLog())
        Ui::instance().closeConnectionLog();
    m_busy.reset();
    if (Completion done = std::exchange(m_done, {}))
        done(!m_received.isEmpty());
}

// Why a transfer ended early, when it is not the server's usual silence.
void LoggedDownload::logFailure(const HttpTransfer &http) const
{
    using Failure = HttpTransfer::Failure;
    switch (http.failure()) {
    case Failure::Deadline:
        addLog(QStringLiteral("受信が") + QString::number(m_transferTimeout / 1000)
                   + QStringLiteral("秒以内に終わらないため中止しました"), true);
        break;
    case Failure::Stopped:
        addLog(QStringLiteral("中止しました"), true);
        break;
    case Failure::RedirectElsewhere:
        addLog(QStringLiteral("別のサイトへの転送を断りました：") + http.refusedRedirect().toString(), true);
        break;
    case Failure::TooManyRedirects:
        addLog(QStringLiteral("転送が多すぎるため中止しました"), true);
        break;
    case Failure::NoPageAfterRedirect:
        addLog(QStringLiteral("転送の先にページがないため中止しました"), true);
        break;
    case Failure::None:
    case Failure::Other:
    case Failure::BadAddress:
    case Failure::Unreachable:
    case Failure::CutOff:
    case Failure::Unreadable:
    case Failure::TimedOut:
    case Failure::TooLarge:
        break;
    }
}

void LoggedDownload::getHttpDataString(const QString &url, const QString &proxy, quint8 encoding,
                                       Completion done)
{
    m_receivedText.clear();
    getHttpData(url, proxy, [this, encoding, done = std::move(done)](bool received) {
        const QString procedure = QStringLiteral("GetHttpDataString");
        m_receivedText = !received ? QString() : m_err.guard(procedure, QString(), [&] {
            switch (encoding) {
            case CodeAnsi: return TextCodec::decodeSjis(m_received);
            case CodeUtf8: return utf8ToText(m_received);
            }
            m_err.report(procedure, QStringLiteral("コード番号が異常です（") + QString::number(encoding) + u'）');
            return QString();
        });
        done(!m_receivedText.isEmpty());
    });
}

void LoggedDownload::getHttpDataStringUtf8(const QString &url, const QString &proxy, Completion done)
{
    m_receivedText.clear();
    getHttpData(url, proxy, [this, done = std::move(done)](bool) {
        m_receivedText = m_err.guard(QStringLiteral("GetHttpDataStringUTF8"), QString(),
                                     [&] { return utf8ToText(m_received); });
        done(!m_receivedText.isEmpty());
    });
}

void LoggedDownload::addLog(const QString &text, bool newLine) const
{
    if (!showsLog())
        return;
    if (newLine)
        Ui::instance().addConnectionLogLine(u' ' + text);
    else
        Ui::instance().appendConnectionLogText(text);
}

#include "acquisition/HttpTransfer.h"

#include "acquisition/ProxyChoice.h"
#include "acquisition/ReplyFailure.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace {

HttpTransfer *runningTransfer = nullptr;
bool programEnding = false;

const QByteArray agent = QByteArrayLiteral("Quorvel WinInet");
const QByteArray language = QByteArrayLiteral("ja-JP");

} // namespace

HttpTransfer::HttpTransfer(QObject *parent)
    : QObject(parent)
{
    m_manager.setProxyFactory(new ProxyChoice::SystemExceptLoopback);
    for (QTimer *timer : {&m_idleTimer, &m_deadlineTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { fail(Failure::TimedOut); });
    connect(&m_deadlineTimer, &QTimer::timeout, this, [this] { fail(Failure::Deadline); });
}

HttpTransfer::~HttpTransfer()
{
    abandon();
}

bool HttpTransfer::isRunning()
{
    return runningTransfer != nullptr;
}

void HttpTransfer::stopRunning()
{
    if (runningTransfer)
        runningTransfer->fail(Failure::Stopped);
}

void HttpTransfer::stopForExit()
{
    programEnding = true;
    stopRunning();
}

bool HttpTransfer::exiting()
{
    return programEnding;
}

bool HttpTransfer::setProxy(const QString &proxy)
{
    return ProxyChoice::apply(m_manager, proxy);
}

void HttpTransfer::setTimeouts(qint32 connectTimeout, qint32 receiveTimeout)
{
    m_connectTimeout = connectTimeout;
    m_receiveTimeout = receiveTimeout;
}

void HttpTransfer::get(const QString &address, Completion done)
{
    abandon();
    m_done = std::move(done);
    m_state = State::Opening;
    m_body.clear();
    m_refusedRedirect.clear();
    m_redirects = 0;
    m_requestSent = false;
    m_answered = false;
    m_opened = false;
    m_failure = Failure::None;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(Failure::BadAddress);
        return;
    }
    if (programEnding) {
        fail(Failure::Stopped);
        return;
    }
    m_url = url;
    runningTransfer = this;

    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("Accept-Language"), language);
    request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    m_reply.reset(m_manager.get(request));
    connectReply();
    restartIdleTimer();
    if (m_deadline > 0)
        m_deadlineTimer.start(m_deadline);
}

void HttpTransfer::connectReply()
{
    QNetworkReply *reply = m_reply.get();
    connect(reply, &QNetworkReply::redirected, this, &HttpTransfer::onRedirected);
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        m_requestSent = true;
        onProgress();
    });
    const auto answer = [this] {
        m_answered = true;
        onProgress();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, answer);
    connect(reply, &QNetworkReply::readyRead, this, answer);
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::onProgress);
}

// Every sign of life starts the idle time-out anew; the head of the answer
// opens the transfer, and the body is read as it comes.
void HttpTransfer::onProgress()
{
    if (m_state != State::Opening && m_state != State::Reading)
        return;
    restartIdleTimer();
    if (m_state == State::Opening) {
        if (!answered() && !m_reply->isFinished())
            return;
        // An answer that broke off after its head still came; reading it fails.
        if (!answered() && failed()) {
            end(false);
            return;
        }
        m_state = State::Reading;
        m_opened = true;
        Q_EMIT answerBegan();
    }
    readPieces();
}

// A piece is read once it is whole or the body has ended, as a blocking read
// of PieceSize bytes would return.
void HttpTransfer::readPieces()
{
    while (m_state == State::Reading) {
        if (m_reply->bytesAvailable() < PieceSize && !m_reply->isFinished())
            return;
        if (failed()) {
            Q_EMIT pieceRead();
            end(false);
            return;
        }
        const QByteArray piece = m_reply->read(PieceSize);
        Q_EMIT pieceRead();
        if (m_maxBodyBytes > 0 && m_body.size() + piece.size() > m_maxBodyBytes) {
            fail(Failure::TooLarge);
            return;
        }
        if (piece.isEmpty()) {
            end(true);
            return;
        }
        m_body += piece;
    }
}

// Only the site the address names may send the program on: an official page
// that points elsewhere is refused, and so is one that points round and round.
void HttpTransfer::onRedirected(const QUrl &target)
{
    if (++m_redirects > MaxRedirects) {
        fail(Failure::TooManyRedirects);
        return;
    }
    const QUrl resolved = m_url.resolved(target);
    const bool sameSite = resolved.scheme().compare(m_url.scheme(), Qt::CaseInsensitive) == 0
                       && resolved.host().compare(m_url.host(), Qt::CaseInsensitive) == 0
                       && resolved.port(80) == m_url.port(80);
    if (sameSite) {
        Q_EMIT m_reply->redirectAllowed();
        return;
    }
    m_refusedRedirect = resolved;
    fail(Failure::RedirectElsewhere);
}

bool HttpTransfer::answered() const
{
    return m_answered || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

void HttpTransfer::restartIdleTimer()
{
    const qint32 idle = m_requestSent ? m_receiveTimeout : m_connectTimeout;
    if (idle > 0)
        m_idleTimer.start(idle);
    else
        m_idleTimer.stop();
}

bool HttpTransfer::failed() const
{
    if (m_failure != Failure::None)
        return true;
    const QNetworkReply::NetworkError error = m_reply->error();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An error status brings its page; an error beside a good status (a body
    // that would not decompress, a decompression bomb) brings nothing.
    if (error != QNetworkReply::NoError)
        return !ReplyFailure::isStatusError(error) || status < 400;
    // A reply that ended on no final answer (the connection dropped before
    // one, or a redirect still pending) brought no page.
    return m_reply->isFinished() && (status < 200 || (status >= 300 && status < 400));
}

// A failure while the body is read ends that read too.
void HttpTransfer::fail(Failure failure)
{
    if (m_state != State::Opening && m_state != State::Reading)
        return;
    if (m_failure == Failure::None)
        m_failure = failure;
    const bool reading = m_state == State::Reading;
    m_state = State::Ended;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    if (reading && failure != Failure::TooLarge)
        Q_EMIT pieceRead();
    end(false);
}

// The completion runs from the event loop, never inside a signal of the
// reply, so that it may start the next transfer or let this one go.
void HttpTransfer::end(bool ok)
{
    m_state = State::Ended;
    m_idleTimer.stop();
    m_deadlineTimer.stop();
    if (runningTransfer == this)
        runningTransfer = nullptr;
    if (!ok)
        m_body.clear();
    QMetaObject::invokeMethod(this, [this, ok] {
        if (Completion done = std::exchange(m_done, {}))
            done(ok);
    }, Qt::QueuedConnection);
}

void HttpTransfer::abandon()
{
    m_done = {};
    m_state = State::Ended;
    m_idleTimer.stop();
    m_deadlineTimer.stop();
    if (runningTransfer == this)
        runningTransfer = nullptr;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

HttpTransfer::Failure HttpTransfer::failure() const
{
    if (m_failure != Failure::None || !m_reply || !failed())
        return m_failure;
    if (m_reply->error() != QNetworkReply::NoError)
        return ReplyFailure::of(m_reply->error());
    return m_redirects > 0 ? Failure::NoPageAfterRedirect : Failure::Other;
}

int HttpTransfer::status() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

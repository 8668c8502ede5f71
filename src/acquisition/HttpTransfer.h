#pragma once

#include "acquisition/TransferFailure.h"
#include "support/Completion.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkReply;

// One HTTP GET in the manner of the platform's internet API: open the
// address, then read the body piece by piece, all driven by the reply's
// signals while the window's thread runs on. No progress within the connect
// time-out (before the request is sent) or the receive time-out (after)
// fails the transfer, and so does a transfer still running at its deadline
// or a body beyond its size limit. The request asks for Japanese pages,
// names the program's agent, never comes from a cache and follows a few
// redirects within the address's own site.
class HttpTransfer : public QObject
{
    Q_OBJECT

public:
    using Failure = TransferFailure;

    // Redirects followed within one transfer.
    static constexpr int MaxRedirects = 5;
    // The body is read in pieces of this size (the last one shorter).
    static constexpr qint64 PieceSize = 1024;

    explicit HttpTransfer(QObject *parent = nullptr);
    ~HttpTransfer() override;

    // Empty: the system's proxy configuration. Otherwise "host:port" (or a
    // URL naming host and port) of the proxy to use. False when the text
    // names no proxy.
    bool setProxy(const QString &proxy);
    // Milliseconds; 0 or less waits without limit.
    void setTimeouts(qint32 connectTimeout, qint32 receiveTimeout);
    // Milliseconds from the start to the end of the body; 0 or less: no deadline.
    void setDeadline(qint32 deadline) { m_deadline = deadline; }
    // Bytes; a longer body fails the transfer. 0 or less: no limit.
    void setMaxBodyBytes(qint64 maxBytes) { m_maxBodyBytes = maxBytes; }

    // Sends the request and returns at once. done(true) when the whole body
    // came (body()), done(false) when the transfer failed (failure()); done
    // is called once, always later from the event loop.
    void get(const QString &address, Completion done);
    // Ends the transfer without calling its completion; nothing is told.
    void abandon();

    // True once the head of an answer came, whatever its status.
    bool opened() const { return m_opened; }
    QByteArray body() const { return m_body; }
    Failure failure() const;
    // The HTTP status of the answer; 0 before one came.
    int status() const;
    // The address of a refused redirect.
    QUrl refusedRedirect() const { return m_refusedRedirect; }

    // True while a transfer runs.
    static bool isRunning();
    // Ends the running transfer at once; it fails as Stopped.
    static void stopRunning();
    // The program is ending: stops the running transfer, and every later one
    // fails at once.
    static void stopForExit();
    static bool exiting();

Q_SIGNALS:
    // The head of the answer came: the body is read from now on.
    void answerBegan();
    // One read of the body ended: a piece, the end of the body, or the failure.
    void pieceRead();

private:
    enum class State { Idle, Opening, Reading, Ended };

    void connectReply();
    void onProgress();
    void readPieces();
    bool answered() const;
    void restartIdleTimer();
    bool failed() const;
    void onRedirected(const QUrl &target);
    void fail(Failure failure);
    void end(bool ok);

    QNetworkAccessManager m_manager;
    std::unique_ptr<QNetworkReply> m_reply;
    Completion m_done;
    QUrl m_url;
    QUrl m_refusedRedirect;
    QTimer m_idleTimer;
    QTimer m_deadlineTimer;
    QByteArray m_body;
    qint32 m_connectTimeout = 0;
    qint32 m_receiveTimeout = 0;
    qint32 m_deadline = 0;
    qint64 m_maxBodyBytes = 0;
    State m_state = State::Idle;
    int m_redirects = 0;
    bool m_requestSent = false;
    bool m_answered = false;
    bool m_opened = false;
    Failure m_failure = Failure::None;
};

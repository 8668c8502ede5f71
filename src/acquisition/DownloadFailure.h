#pragma once

#include <QString>

class HttpTransfer;

// Why a download brought nothing the program could use, told in a few words
// on a line of its own under the text of a failure box.
class DownloadFailure
{
public:
    enum class Kind {
        NotAsked,            // nothing was asked of a server
        None,                // the answer came whole (its page may still not read)
        Stopped,             // 中止, or the program is ending
        NoAnswer,            // nothing within a time-out, or not done by the deadline
        CannotConnect,       // refused, no such host, no network
        CutOff,              // the connection ended before the whole answer
        ServerError,         // an HTTP error status
        TooLarge,            // a body beyond any page's size
        RedirectElsewhere,   // a redirect to another site, refused
        TooManyRedirects,
        NoPageAfterRedirect,
        Unreadable,          // an answer or a page that could not be read
        BadAddress,
        BadProxy,
        Other,
    };

    DownloadFailure() = default;
    explicit DownloadFailure(Kind kind, int status = 0)
        : m_kind(kind)
        , m_status(status)
    {
    }
    // How a finished transfer went. An error status is a failure here, even
    // though its body is the transfer's result.
    static DownloadFailure of(const HttpTransfer &http);

    Kind kind() const { return m_kind; }
    // The HTTP status of a ServerError.
    int status() const { return m_status; }
    bool stopped() const { return m_kind == Kind::Stopped; }

    // The few words; empty when nothing failed, nothing was asked, or the
    // user stopped it.
    QString reason() const;
    // text, and under it the reason when there is one.
    QString underText(const QString &text) const;

private:
    Kind m_kind = Kind::NotAsked;
    int m_status = 0;
};

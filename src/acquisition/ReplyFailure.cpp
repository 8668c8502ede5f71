#include "acquisition/ReplyFailure.h"

namespace ReplyFailure {

bool isStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

TransferFailure of(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return TransferFailure::Unreachable;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return TransferFailure::CutOff;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return TransferFailure::TimedOut;
    case QNetworkReply::TooManyRedirectsError:
        return TransferFailure::TooManyRedirects;
    default:
        break;
    }
    // A content error beside a good status: a body that would not decompress.
    if (isStatusError(error) || (error >= QNetworkReply::ProtocolUnknownError && error <= QNetworkReply::ProtocolFailure))
        return TransferFailure::Unreadable;
    return TransferFailure::Other;
}

} // namespace ReplyFailure

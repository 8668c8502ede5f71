#include "acquisition/DownloadFailure.h"

#include "acquisition/HttpTransfer.h"

DownloadFailure DownloadFailure::of(const HttpTransfer &http)
{
    using Failure = HttpTransfer::Failure;
    switch (http.failure()) {
    case Failure::None:
        return http.status() >= 400 ? DownloadFailure(Kind::ServerError, http.status()) : DownloadFailure(Kind::None);
    case Failure::Stopped: return DownloadFailure(Kind::Stopped);
    case Failure::TimedOut:
    case Failure::Deadline: return DownloadFailure(Kind::NoAnswer);
    case Failure::Unreachable: return DownloadFailure(Kind::CannotConnect);
    case Failure::CutOff: return DownloadFailure(Kind::CutOff);
    case Failure::TooLarge: return DownloadFailure(Kind::TooLarge);
    case Failure::RedirectElsewhere: return DownloadFailure(Kind::RedirectElsewhere);
    case Failure::TooManyRedirects: return DownloadFailure(Kind::TooManyRedirects);
    case Failure::NoPageAfterRedirect: return DownloadFailure(Kind::NoPageAfterRedirect);
    case Failure::Unreadable: return DownloadFailure(Kind::Unreadable);
    case Failure::BadAddress: return DownloadFailure(Kind::BadAddress);
    case Failure::Other: break;
    }
    return DownloadFailure(Kind::Other);
}

QString DownloadFailure::reason() const
{
    switch (m_kind) {
    case Kind::NotAsked:
    case Kind::None:
    case Kind::Stopped: return QString();
    case Kind::NoAnswer: return QStringLiteral("応答がありません");
    case Kind::CannotConnect: return QStringLiteral("接続できません");
    case Kind::CutOff: return QStringLiteral("途中で切れました");
    case Kind::ServerError:
        // A page that is not there is no trouble of the server's.
        return (m_status == 404 || m_status == 410 ? QStringLiteral("ページがありません (")
                                                   : QStringLiteral("サーバーの異常 ("))
             + QString::number(m_status) + u')';
    case Kind::TooLarge: return QStringLiteral("ページが大きすぎます");
    case Kind::RedirectElsewhere: return QStringLiteral("別のサイトへの転送を断りました");
    case Kind::TooManyRedirects: return QStringLiteral("転送が多すぎます");
    case Kind::NoPageAfterRedirect: return QStringLiteral("転送の先にページがありません");
    case Kind::Unreadable: return QStringLiteral("ページを読み取れません");
    case Kind::BadAddress: return QStringLiteral("アドレスが正しくありません");
    case Kind::BadProxy: return QStringLiteral("プロキシの設定が正しくありません");
    case Kind::Other: break;
    }
    return QStringLiteral("通信の異常");
}

QString DownloadFailure::underText(const QString &text) const
{
    const QString why = reason();
    return why.isEmpty() ? text : text + QStringLiteral("\r\n") + why;
}

#include "acquisition/ProxyChoice.h"

#include <QHostAddress>
#include <QUrl>

namespace ProxyChoice {

QList<QNetworkProxy> SystemExceptLoopback::queryProxy(const QNetworkProxyQuery &query)
{
    const QString host = query.peerHostName();
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
        return {QNetworkProxy::NoProxy};
    return systemProxyForQuery(query);
}

bool apply(QNetworkAccessManager &manager, const QString &proxy)
{
    if (proxy.isEmpty())
        return true;
    const QUrl url(proxy.contains(QLatin1String("://")) ? proxy : QStringLiteral("http://") + proxy);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), quint16(url.port(80))));
    return true;
}

} // namespace ProxyChoice

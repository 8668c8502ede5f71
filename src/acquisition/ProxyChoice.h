#pragma once

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QString>

// Where the program's requests go through: the system's proxy configuration,
// except for this machine itself (a proxy elsewhere cannot reach our own
// loopback address), or the proxy the settings name.
namespace ProxyChoice {

class SystemExceptLoopback final : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;
};

// The manager's requests go through the proxy the setting names: "host:port"
// or an address, port 80 when none is given; empty keeps the system's. False,
// nothing changed, for a setting that names no host.
bool apply(QNetworkAccessManager &manager, const QString &proxy);

} // namespace ProxyChoice

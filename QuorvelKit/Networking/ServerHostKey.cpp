#include "QuorvelKit/Networking/ServerHostKey.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

std::optional<QString> serverHostKey(const QUrl &url)
{
    if (!url.isValid() || !url.userInfo().isEmpty())
        return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty() || host.contains(u'%'))
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == u"http" || scheme == u"ws" ? 80 : 443;
    // QUrl answers -1 when the URL names no port.
    const int port = url.port();
    if (port != -1 && port != defaultPort)
        return host + u':' + QString::number(port);
    return host;
}

} // namespace Quorvel

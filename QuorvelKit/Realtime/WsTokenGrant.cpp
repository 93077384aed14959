/*
 * Reads a socket grant from JSON, writes it back and builds the address to connect to. The read
 * needs a token and a wsUrl but does without a kind, which toJson writes only when there is one.
 */
#include "QuorvelKit/Realtime/WsTokenGrant.h"

#include "QuorvelKit/Networking/URLComponents.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

WsTokenGrant WsTokenGrant::fromJson(const JSONReader &reader)
{
    return WsTokenGrant{
        .token = reader.required<QString>(u"token"),
        .wsUrl = reader.required<QString>(u"wsUrl"),
        .kind = reader.optional<QString>(u"kind"),
    };
}

QJsonObject WsTokenGrant::toJson() const
{
    QJsonObject object{{u"token"_s, token}, {u"wsUrl"_s, wsUrl}};
    if (kind)
        object.insert(u"kind"_s, *kind);
    return object;
}

std::optional<QUrl> WsTokenGrant::socketURL() const
{
    std::optional<URLComponents> components = URLComponents::parse(wsUrl);
    if (!components)
        return std::nullopt;
    // One slash goes, no more: a path of "/rt/" ends as "/rt/v1/ws", but "/rt//" as "/rt//v1/ws".
    if (components->path.endsWith(u'/'))
        components->path.chop(1);
    components->path += u"/v1/ws"_s;
    // Only unreserved characters stay raw, so the token reads back exactly as granted.
    components->query = u"token="_s + QString::fromLatin1(QUrl::toPercentEncoding(token));
    return URLComponents::strictURL(components->toString());
}

} // namespace Quorvel

/*
 * Decides whether an access token is close to expiry and maps the token pair to and from JSON
 * under the same keys.
 */
#include "QuorvelKit/Networking/TokenPair.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

bool TokenPair::expiresWithin(double leewaySeconds, const QDateTime &now) const
{
    // msecsTo goes negative once the expiry has passed, so an expired token meets every leeway
    // from zero up; with 30 s left, 30.0 <= 60 is true.
    return static_cast<double>(now.msecsTo(accessTokenExpiresAt)) / 1000.0 <= leewaySeconds;
}

TokenPair TokenPair::fromJson(const JSONReader &reader)
{
    return {
        .accessToken = reader.required<QString>(u"accessToken"),
        .refreshToken = reader.required<QString>(u"refreshToken"),
        .accessTokenExpiresAt = reader.required<QDateTime>(u"accessTokenExpiresAt"),
        .refreshEndpoint = reader.optional<QUrl>(u"refreshEndpoint"),
    };
}

QJsonObject TokenPair::toJson() const
{
    return JSONWriter()
        .set(u"accessToken", accessToken)
        .set(u"refreshToken", refreshToken)
        .set(u"accessTokenExpiresAt", accessTokenExpiresAt)
        .set(u"refreshEndpoint", refreshEndpoint)
        .object();
}

} // namespace Quorvel

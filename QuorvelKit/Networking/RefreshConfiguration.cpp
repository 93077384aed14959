/*
 * Converts the refresh settings to and from a JSON object; both directions spell out the same
 * three keys, so a renamed key must change in both.
 */
#include "QuorvelKit/Networking/RefreshConfiguration.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

RefreshConfiguration RefreshConfiguration::fromJson(const JSONReader &reader)
{
    return {
        .endpoint = reader.required<QString>(u"endpoint"),
        .clientId = reader.required<QString>(u"clientId"),
        .grantType = reader.required<QString>(u"grantType"),
    };
}

QJsonObject RefreshConfiguration::toJson() const
{
    return JSONWriter().set(u"endpoint", endpoint).set(u"clientId", clientId).set(u"grantType", grantType).object();
}

} // namespace Quorvel

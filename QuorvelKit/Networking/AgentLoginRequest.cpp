#include "QuorvelKit/Networking/AgentLoginRequest.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

AgentLoginRequest AgentLoginRequest::fromJson(const JSONReader &reader)
{
    return {
        .email = reader.required<QString>(u"email"),
        .password = reader.required<QString>(u"password"),
        .tenantSlug = reader.optional<QString>(u"tenantSlug"),
        .device = reader.required<DeviceInfo>(u"device"),
    };
}

QJsonObject AgentLoginRequest::toJson() const
{
    return JSONWriter()
        .set(u"email", email)
        .set(u"password", password)
        .set(u"tenantSlug", tenantSlug)
        .set(u"device", device)
        .object();
}

} // namespace Quorvel

#include "QuorvelKit/Networking/AgentLoginResponse.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

AgentLoginResponse AgentLoginResponse::fromJson(const JSONReader &reader)
{
    return {
        .accessToken = reader.required<QString>(u"accessToken"),
        .refreshToken = reader.required<QString>(u"refreshToken"),
        .tokenType = reader.required<QString>(u"tokenType"),
        .expiresIn = reader.required<qint64>(u"expiresIn"),
        .scope = reader.required<QString>(u"scope"),
        .refresh = reader.required<RefreshConfiguration>(u"refresh"),
        .device = reader.required<DeviceReference>(u"device"),
        .user = reader.required<AgentUser>(u"user"),
    };
}

QJsonObject AgentLoginResponse::toJson() const
{
    return JSONWriter()
        .set(u"accessToken", accessToken)
        .set(u"refreshToken", refreshToken)
        .set(u"tokenType", tokenType)
        .set(u"expiresIn", expiresIn)
        .set(u"scope", scope)
        .set(u"refresh", refresh)
        .set(u"device", device)
        .set(u"user", user)
        .object();
}

} // namespace Quorvel

#include "QuorvelKit/Networking/AgentUser.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

QString AgentUser::displayName() const
{
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? email : trimmed;
}

AgentUser AgentUser::fromJson(const JSONReader &reader)
{
    return {
        .id = reader.required<QString>(u"id"),
        .email = reader.required<QString>(u"email"),
        .name = reader.optional<QString>(u"name"),
        .avatarUrl = reader.optional<QString>(u"avatarUrl"),
        .role = reader.required<AgentRole>(u"role"),
        .tenantId = reader.required<QString>(u"tenantId"),
        .tenantSlug = reader.required<QString>(u"tenantSlug"),
        .isPlatformAdmin = reader.required<bool>(u"isPlatformAdmin"),
    };
}

QJsonObject AgentUser::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"email", email)
        .set(u"name", name)
        .set(u"avatarUrl", avatarUrl)
        .set(u"role", role)
        .set(u"tenantId", tenantId)
        .set(u"tenantSlug", tenantSlug)
        .set(u"isPlatformAdmin", isPlatformAdmin)
        .object();
}

} // namespace Quorvel

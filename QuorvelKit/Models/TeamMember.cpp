/*
 * Maps the team-member list and its entries between JSON and plain structs; the keys read in each
 * fromJson are the ones its toJson writes, so a renamed key must change in both.
 */
#include "QuorvelKit/Models/TeamMember.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

TeamMember TeamMember::fromJson(const JSONReader &reader)
{
    // Designated initialisers must follow the order in which the struct declares its members, so
    // moving a field in the header means moving it here.
    return {
        .id = reader.required<QString>(u"id"),
        .name = reader.optional<QString>(u"name"),
        .avatarUrl = reader.optional<QString>(u"avatarUrl"),
        .role = reader.required<AgentRole>(u"role"),
        .assignable = reader.required<bool>(u"assignable"),
        .isCurrentUser = reader.required<bool>(u"isCurrentUser"),
    };
}

QJsonObject TeamMember::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"name", name)
        .set(u"avatarUrl", avatarUrl)
        .set(u"role", role)
        .set(u"assignable", assignable)
        .set(u"isCurrentUser", isCurrentUser)
        .object();
}

TeamMembersResponse TeamMembersResponse::fromJson(const JSONReader &reader)
{
    return {.members = reader.required<QList<TeamMember>>(u"members")};
}

QJsonObject TeamMembersResponse::toJson() const
{
    return JSONWriter().set(u"members", members).object();
}

} // namespace Quorvel

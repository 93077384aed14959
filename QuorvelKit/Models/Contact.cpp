/*
 * Maps a contact to and from a JSON object under the same keys in both directions. Only the id and
 * the online flag are read as required; the remaining members are read as optional.
 */
#include "QuorvelKit/Models/Contact.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

Contact Contact::fromJson(const JSONReader &reader)
{
    // Designated initializers must follow the declaration order in the struct, so a new field goes
    // at the matching place here and also into `toJson`.
    return {
        .id = reader.required<QString>(u"id"),
        .name = reader.optional<QString>(u"name"),
        .email = reader.optional<QString>(u"email"),
        .platform = reader.optional<QString>(u"platform"),
        .country = reader.optional<QString>(u"country"),
        .avatarUrl = reader.optional<QString>(u"avatarUrl"),
        .online = reader.required<bool>(u"online"),
        .lastSeenAt = reader.optional<QDateTime>(u"lastSeenAt"),
        .blocked = reader.optional<bool>(u"blocked"),
        .blockedAt = reader.optional<QDateTime>(u"blockedAt"),
    };
}

QJsonObject Contact::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"name", name)
        .set(u"email", email)
        .set(u"platform", platform)
        .set(u"country", country)
        .set(u"avatarUrl", avatarUrl)
        .set(u"online", online)
        .set(u"lastSeenAt", lastSeenAt)
        .set(u"blocked", blocked)
        .set(u"blockedAt", blockedAt)
        .object();
}

} // namespace Quorvel

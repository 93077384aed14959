/*
 * Maps a device to and from JSON; both directions must use the same keys, or a written object
 * could not be read back.
 */
#include "QuorvelKit/Networking/DeviceInfo.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

DeviceInfo DeviceInfo::fromJson(const JSONReader &reader)
{
    // Designators must follow the order of the struct's fields, and the reads run in that same
    // order.
    return {
        .installId = reader.required<QString>(u"installId"),
        .name = reader.required<QString>(u"name"),
        .model = reader.optional<QString>(u"model"),
        .platform = reader.required<QString>(u"platform"),
        .appVersion = reader.optional<QString>(u"appVersion"),
    };
}

QJsonObject DeviceInfo::toJson() const
{
    return JSONWriter()
        .set(u"installId", installId)
        .set(u"name", name)
        .set(u"model", model)
        .set(u"platform", platform)
        .set(u"appVersion", appVersion)
        .object();
}

} // namespace Quorvel

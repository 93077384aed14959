/*
 * Maps the reference to and from JSON under the same two keys, both required on reading.
 */
#include "QuorvelKit/Networking/DeviceReference.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

DeviceReference DeviceReference::fromJson(const JSONReader &reader)
{
    return {.id = reader.required<QString>(u"id"), .name = reader.required<QString>(u"name")};
}

QJsonObject DeviceReference::toJson() const
{
    return JSONWriter().set(u"id", id).set(u"name", name).object();
}

} // namespace Quorvel

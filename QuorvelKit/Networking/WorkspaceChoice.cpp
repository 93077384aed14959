/*
 * Maps a workspace choice to and from a JSON object; reading and writing use the same two keys, so
 * rename them together.
 */
#include "QuorvelKit/Networking/WorkspaceChoice.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

WorkspaceChoice WorkspaceChoice::fromJson(const JSONReader &reader)
{
    return {.slug = reader.required<QString>(u"slug"), .name = reader.required<QString>(u"name")};
}

QJsonObject WorkspaceChoice::toJson() const
{
    return JSONWriter().set(u"slug", slug).set(u"name", name).object();
}

} // namespace Quorvel

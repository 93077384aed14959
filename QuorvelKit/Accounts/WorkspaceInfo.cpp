/*
 * Builds the two parts of the answer independently, so a workspace that cannot be read does not
 * cost the agent the capabilities, nor the other way round.
 */
#include "QuorvelKit/Accounts/WorkspaceInfo.h"

namespace Quorvel {

WorkspaceInfo::Workspace WorkspaceInfo::Workspace::fromJson(const JSONReader &reader)
{
    return {
        .id = reader.optional<QString>(u"id"),
        .name = reader.optional<QString>(u"name"),
        .slug = reader.optional<QString>(u"slug"),
    };
}

WorkspaceInfo WorkspaceInfo::fromJson(const JSONReader &reader)
{
    return {
        .workspace = reader.lenient<Workspace>(u"workspace"),
        .capabilities = reader.lenient<AgentCapabilities>(u"capabilities").value_or(AgentCapabilities::unknown()),
    };
}

} // namespace Quorvel

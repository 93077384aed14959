#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct AgentRoleValues {
    enum Known { owner, admin, agent, viewer };
    static constexpr std::array<std::string_view, 4> rawValues{"OWNER", "ADMIN", "AGENT", "VIEWER"};
};

//! The role of a workspace member.
using AgentRole = UnknownTolerantEnum<AgentRoleValues>;

} // namespace Quorvel

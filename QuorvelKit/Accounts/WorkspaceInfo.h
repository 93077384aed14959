#pragma once

#include "QuorvelKit/Accounts/AgentCapabilities.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! What the server says about the signed-in agent's workspace: which one it is, and the optional
//! features the agent may use in it.
struct WorkspaceInfo {
    //! The workspace record; every field may be missing.
    struct Workspace {
        std::optional<QString> id;
        std::optional<QString> name;
        std::optional<QString> slug;

        bool operator==(const Workspace &) const = default;

        //! {"id"?, "name"?, "slug"?}: each a string, or missing or null.
        [[nodiscard]] static Workspace fromJson(const JSONReader &reader);
    };

    std::optional<Workspace> workspace;
    AgentCapabilities capabilities;

    bool operator==(const WorkspaceInfo &) const = default;

    //! Lenient below the top level: a "workspace" that does not read is absent, "capabilities"
    //! that do not read are unknown; only a body that is not an object fails.
    [[nodiscard]] static WorkspaceInfo fromJson(const JSONReader &reader);
};

} // namespace Quorvel

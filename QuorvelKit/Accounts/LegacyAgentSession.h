#pragma once

#include "QuorvelKit/Networking/TokenPair.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The sign-in that older single-account versions kept, always on the product's own server;
//! turned into the first account of the registry at the first restore.
struct LegacyAgentSession {
    TokenPair tokens;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> workspaceSlug;

    bool operator==(const LegacyAgentSession &) const = default;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

namespace Kestrio {

//! Name, e-mail and workspace slug of an agent, as the old single-account storage kept them.
struct AgentIdentity {
    QString name;
    QString email;
    QString workspace;

    bool operator==(const AgentIdentity &) const = default;

    //! {"name", "email", "workspace"}, all required.
    [[nodiscard]] static AgentIdentity fromJson(const Quorvel::JSONReader &reader);
};

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Networking/AgentRole.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quorvel {

//! The signed-in agent as the sign-in answer describes it, with the workspace it signed in to.
struct AgentUser {
    QString id;
    QString email;
    std::optional<QString> name;
    //! Kept as the server wrote it, not parsed.
    std::optional<QString> avatarUrl;
    AgentRole role{AgentRole::agent};
    QString tenantId;
    QString tenantSlug;
    bool isPlatformAdmin = false;

    bool operator==(const AgentUser &) const = default;

    //! The trimmed name, or the e-mail as stored when the name is absent or blank.
    [[nodiscard]] QString displayName() const;

    //! {"id", "email", "name"?, "avatarUrl"?, "role", "tenantId", "tenantSlug", "isPlatformAdmin"}
    [[nodiscard]] static AgentUser fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/AgentRole.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! A workspace member who can take over the workspace from an owner who deletes their account.
struct AccountDeletionSuccessor {
    //! The member's user id.
    QString id;
    std::optional<QString> name{};
    QString email;
    AgentRole role{AgentRole::agent};

    bool operator==(const AccountDeletionSuccessor &) const = default;

    //! The trimmed name, or the e-mail address as stored when the name is absent or blank.
    [[nodiscard]] QString displayName() const;

    [[nodiscard]] static AccountDeletionSuccessor fromJson(const JSONReader &reader);
};

} // namespace Quorvel

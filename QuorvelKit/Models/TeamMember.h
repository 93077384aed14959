#pragma once

#include "QuorvelKit/Networking/AgentRole.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! A member of the workspace, as the team-member list gives it; identified by `id`.
struct TeamMember {
    QString id;
    std::optional<QString> name;
    //! Address of the avatar image, as text.
    std::optional<QString> avatarUrl;
    AgentRole role{QString()};
    //! Conversations may be assigned to this member.
    bool assignable = false;
    //! This member is the signed-in agent.
    bool isCurrentUser = false;

    bool operator==(const TeamMember &) const = default;

    [[nodiscard]] static TeamMember fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The body of GET "api/v1/inbox/team-members".
struct TeamMembersResponse {
    QList<TeamMember> members;

    bool operator==(const TeamMembersResponse &) const = default;

    [[nodiscard]] static TeamMembersResponse fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

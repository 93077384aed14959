#pragma once

#include "QuorvelKit/Networking/JSONReader.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

class ServerDirectory;

//! One signed-in account: one agent in one workspace on one server. Its id is made locally for
//! each sign-in and also names the account's token store. Equal when every field is, the server
//! by its id.
struct AgentAccount {
    QString id;
    //! The agent's user id on the server.
    std::optional<QString> userId;
    //! The workspace id on the server; accounts from the old single-account storage start without.
    std::optional<QString> tenantId;
    QString email;
    //! The agent's display name.
    QString name;
    QString workspaceSlug;
    std::optional<QString> workspaceName;
    //! When this workspace was first signed in on this device.
    QDateTime addedAt;
    //! When the account was last made active.
    QDateTime lastActiveAt;
    ServerProfile server;

    bool operator==(const AgentAccount &) const = default;

    //! The trimmed workspace name, else the slug as stored.
    [[nodiscard]] QString workspaceDisplayName() const;
    //! The server's API base; none on the product's own server.
    [[nodiscard]] std::optional<QUrl> serverBaseURL() const;

    //! The stored form: dates as milliseconds since 1970 (JSON numbers), the server as
    //! "serverBaseURL" (missing for the product's server), resolved through the directory.
    //! Throws DecodingError for a missing required key, a wrong type or an unusable server.
    [[nodiscard]] static AgentAccount fromJson(const JSONReader &reader, const ServerDirectory &directory);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

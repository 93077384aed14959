#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Quorvel {

//! A server's description of itself, the answer of "api/v1/app/server-info". Only "apiBaseUrl" is
//! required; discovery decides which of the other addresses it believes.
struct ServerInfo {
    std::optional<qint64> version;
    QString apiBaseUrl;
    std::optional<QStringList> relatedHosts;
    std::optional<QStringList> storagePublicBases;
    std::optional<QString> siteUrl;
    std::optional<QString> tokenEndpoint;
    std::optional<QString> wsUrl;
    //! False when the server refuses e-mail-and-password sign-in in the app; absent means allowed.
    std::optional<bool> passwordLogin;

    bool operator==(const ServerInfo &) const = default;

    [[nodiscard]] static ServerInfo fromJson(const JSONReader &reader);
};

} // namespace Quorvel

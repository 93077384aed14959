#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! One account's OAuth-style tokens: the access token, the refresh token that gets the next pair,
//! when the access token expires, and the token endpoint for the refresh when the server named one.
//! Holds secrets: it has no debug output, and nothing that prints it may be added.
struct TokenPair {
    QString accessToken{};
    QString refreshToken{};
    QDateTime accessTokenExpiresAt{};
    std::optional<QUrl> refreshEndpoint{};

    bool operator==(const TokenPair &) const = default;

    //! True when the access token expires at most `leewaySeconds` after `now` (or already has).
    [[nodiscard]] bool expiresWithin(double leewaySeconds, const QDateTime &now) const;

    //! {"accessToken", "refreshToken", "accessTokenExpiresAt", "refreshEndpoint"?}
    [[nodiscard]] static TokenPair fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

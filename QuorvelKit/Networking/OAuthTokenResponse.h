#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The body of a successful token-endpoint answer. Each member is read from its snake-case key
//! first, then its camel-case key; the token type defaults to "Bearer" and the lifetime to 3600 s.
//! Never written; holds the tokens, so it has no debug output.
struct OAuthTokenResponse {
    QString accessToken;
    QString refreshToken;
    QString tokenType;
    qint64 expiresIn = 0;
    std::optional<QString> scope;

    bool operator==(const OAuthTokenResponse &) const = default;

    //! Fails for a missing token with "续期响应缺少 <snake key> / <camel key>".
    [[nodiscard]] static OAuthTokenResponse fromJson(const JSONReader &reader);
};

} // namespace Quorvel

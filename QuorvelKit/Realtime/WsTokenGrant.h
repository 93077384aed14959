#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace Quorvel {

//! A short-lived socket token and the base address of the realtime service, as the server grants
//! them. The token is a credential: it never reaches a log or an error text.
struct WsTokenGrant {
    QString token;
    QString wsUrl;
    //! Kept and written back; nothing reads it.
    std::optional<QString> kind;

    bool operator==(const WsTokenGrant &) const = default;

    [[nodiscard]] static WsTokenGrant fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;

    //! `wsUrl` as written (not trimmed) with one trailing "/" removed, "/v1/ws" appended and the
    //! token as its only query item; none when the address does not parse.
    [[nodiscard]] std::optional<QUrl> socketURL() const;
};

} // namespace Quorvel

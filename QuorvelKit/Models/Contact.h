#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quorvel {

//! The short form of a visitor that every conversation row and detail embeds; strict JSON form.
//! Only `blocked` and `blockedAt` change after construction.
struct Contact {
    QString id;
    std::optional<QString> name;
    std::optional<QString> email;
    //! The visitor's platform as the server names it.
    std::optional<QString> platform;
    std::optional<QString> country;
    //! Kept as text, not parsed as a URL.
    std::optional<QString> avatarUrl;
    //! Whether the visitor is connected now.
    bool online = false;
    std::optional<QDateTime> lastSeenAt;
    //! Absent is not false.
    std::optional<bool> blocked;
    std::optional<QDateTime> blockedAt;

    bool operator==(const Contact &) const = default;

    [[nodiscard]] static Contact fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

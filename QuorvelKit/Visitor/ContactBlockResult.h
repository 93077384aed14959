#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Quorvel {

//! The server's answer to blocking or unblocking a visitor: the visitor's blocked state after the call.
struct ContactBlockResult {
    QString contactId;
    bool blocked = false;
    //! An unreadable date reads as none.
    std::optional<QDateTime> blockedAt;
    //! Whether the call changed anything; true when the server does not say.
    bool changed = true;

    bool operator==(const ContactBlockResult &) const = default;

    [[nodiscard]] static ContactBlockResult fromJson(const JSONReader &reader);
};

} // namespace Quorvel

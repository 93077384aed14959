#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Quorvel {

//! The server's answer to a deletion it carried out.
struct AccountDeletionReceipt {
    bool deleted = false;
    QDateTime deletedAt{};
    qint64 revokedSessions = 0;
    qint64 revokedDevices = 0;
    //! What became of an owned workspace, as the server words it; not read as an outcome.
    std::optional<QString> ownerOutcome{};

    bool operator==(const AccountDeletionReceipt &) const = default;

    [[nodiscard]] static AccountDeletionReceipt fromJson(const JSONReader &reader);
};

} // namespace Quorvel

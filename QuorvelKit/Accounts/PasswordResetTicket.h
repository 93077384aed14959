#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QString>

namespace Quorvel {

//! What a valid reset token stands for: the address it was issued for, that agent's workspace and
//! when the token stops working.
struct PasswordResetTicket {
    QString email;
    QString tenantSlug;
    QString tenantName;
    QDateTime expiresAt;

    bool operator==(const PasswordResetTicket &) const = default;

    [[nodiscard]] static PasswordResetTicket fromJson(const JSONReader &reader);
};

} // namespace Quorvel

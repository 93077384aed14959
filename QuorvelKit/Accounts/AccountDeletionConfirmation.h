#pragma once

#include <QString>

namespace Quorvel {

//! The agent's proof of identity for a deletion: their current password or the e-mailed code.
//! A secret: it goes into the one request that needs it and nowhere else.
struct AccountDeletionConfirmation {
    enum class Kind { password, emailCode };

    Kind kind = Kind::password;
    QString value;

    bool operator==(const AccountDeletionConfirmation &) const = default;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Accounts/AccountDeletionConfirmationMethod.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The server's demand for a proof of identity before an account is deleted.
struct AccountDeletionChallenge {
    AccountDeletionConfirmationMethod method{AccountDeletionConfirmationMethod::password};
    //! The address the code went to, masked by the server.
    std::optional<QString> sentTo{};
    //! Seconds until the e-mailed code expires.
    std::optional<qint64> expiresInSec{};
    //! Seconds before another code may be asked for.
    std::optional<qint64> resendAfterSec{};

    bool operator==(const AccountDeletionChallenge &) const = default;

    [[nodiscard]] static AccountDeletionChallenge fromJson(const JSONReader &reader);
};

} // namespace Quorvel

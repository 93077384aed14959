/*
 * Reads the server's challenge from JSON: only `method` must be there, while the address and both
 * waiting times stay empty when left out.
 */
#include "QuorvelKit/Accounts/AccountDeletionChallenge.h"

namespace Quorvel {

AccountDeletionChallenge AccountDeletionChallenge::fromJson(const JSONReader &reader)
{
    return {
        .method = reader.required<AccountDeletionConfirmationMethod>(u"method"),
        .sentTo = reader.optional<QString>(u"sentTo"),
        .expiresInSec = reader.optional<qint64>(u"expiresInSec"),
        .resendAfterSec = reader.optional<qint64>(u"resendAfterSec"),
    };
}

} // namespace Quorvel

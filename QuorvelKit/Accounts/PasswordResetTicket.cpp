/*
 * Reads what the server tells about a reset token: the account, its workspace and the expiry.
 * Every key is required, so a partial answer fails.
 */
#include "QuorvelKit/Accounts/PasswordResetTicket.h"

namespace Quorvel {

PasswordResetTicket PasswordResetTicket::fromJson(const JSONReader &reader)
{
    return {
        .email = reader.required<QString>(u"email"),
        .tenantSlug = reader.required<QString>(u"tenantSlug"),
        .tenantName = reader.required<QString>(u"tenantName"),
        .expiresAt = reader.required<QDateTime>(u"expiresAt"),
    };
}

} // namespace Quorvel

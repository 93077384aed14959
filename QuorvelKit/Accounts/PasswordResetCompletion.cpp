/*
 * Reads the answer to a completed reset; both keys are required, so a missing one fails the
 * decoding.
 */
#include "QuorvelKit/Accounts/PasswordResetCompletion.h"

namespace Quorvel {

PasswordResetCompletion PasswordResetCompletion::fromJson(const JSONReader &reader)
{
    return {
        .ok = reader.required<bool>(u"ok"),
        .tenantSlug = reader.required<QString>(u"tenantSlug"),
    };
}

} // namespace Quorvel

/*
 * Reads a possible new owner from JSON and picks the text to show for them; the e-mail address is
 * required because `displayName` falls back on it when the optional name is no use.
 */
#include "QuorvelKit/Accounts/AccountDeletionSuccessor.h"

namespace Quorvel {

QString AccountDeletionSuccessor::displayName() const
{
    if (name) {
        if (QString trimmed = name->trimmed(); !trimmed.isEmpty())
            return trimmed;
    }
    return email;
}

AccountDeletionSuccessor AccountDeletionSuccessor::fromJson(const JSONReader &reader)
{
    return {
        .id = reader.required<QString>(u"id"),
        .name = reader.optional<QString>(u"name"),
        .email = reader.required<QString>(u"email"),
        .role = reader.required<AgentRole>(u"role"),
    };
}

} // namespace Quorvel

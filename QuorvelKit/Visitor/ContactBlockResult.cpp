/*
 * Reads the answer to a block or unblock from JSON, insisting on the id and the flag while
 * tolerating an absent date or change marker.
 */
#include "QuorvelKit/Visitor/ContactBlockResult.h"

namespace Quorvel {

ContactBlockResult ContactBlockResult::fromJson(const JSONReader &reader)
{
    return ContactBlockResult{
        .contactId = reader.required<QString>(u"contactId"),
        .blocked = reader.required<bool>(u"blocked"),
        .blockedAt = reader.lenient<QDateTime>(u"blockedAt"),
        .changed = reader.lenient<bool>(u"changed").value_or(true),
    };
}

} // namespace Quorvel

/*
 * Builds the pin answer from JSON, with id and pinned read as required and only the count
 * optional.
 */
#include "QuorvelKit/Inbox/ConversationPinResult.h"

namespace Quorvel {

ConversationPinResult ConversationPinResult::fromJson(const JSONReader &reader)
{
    return ConversationPinResult{
        .id = reader.required<QString>(u"id"),
        .pinned = reader.required<bool>(u"pinned"),
        .pinnedCount = reader.optional<qint64>(u"pinnedCount"),
    };
}

} // namespace Quorvel

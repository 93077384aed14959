/*
 * Builds the title answer from JSON, with only the id read as required; title, name and time may
 * each have no value.
 */
#include "QuorvelKit/Inbox/ConversationTitleResult.h"

namespace Quorvel {

ConversationTitleResult ConversationTitleResult::fromJson(const JSONReader &reader)
{
    return ConversationTitleResult{
        .id = reader.required<QString>(u"id"),
        .title = reader.optional<QString>(u"title"),
        .titleSetByName = reader.optional<QString>(u"titleSetByName"),
        .titleSetAt = reader.optional<QDateTime>(u"titleSetAt"),
    };
}

} // namespace Quorvel

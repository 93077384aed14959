#include "Models/ConversationListPage.h"

#include "Networking/JSONWriter.h"

namespace Quorvel {

ConversationListPage ConversationListPage::fromJson(const JSONReader &reader)
{
    return {
        .conversations = reader.required<QList<ConversationSummary>>(u"conversations"),
        .nextCursor = reader.optional<QString>(u"nextCursor"),
        .pinnedConversations = reader.optional<QList<ConversationSummary>>(u"pinnedConversations"),
        .pinnedIds = reader.optional<QList<QString>>(u"pinnedIds"),
    };
}

QJsonObject ConversationListPage::toJson() const
{
    return JSONWriter()
        .set(u"conversations", conversations)
        .set(u"nextCursor", nextCursor)
        .set(u"pinnedConversations", pinnedConversations)
        .set(u"pinnedIds", pinnedIds)
        .object();
}

} // namespace Quorvel

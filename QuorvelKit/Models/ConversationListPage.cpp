#include "QuorvelKit/Models/ConversationListPage.h"

#include "QuorvelKit/Networking/JSONWriter.h"

#include <QSet>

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

QList<ConversationSummary> ConversationListPage::orderedConversations() const
{
    if (!pinnedConversations || pinnedConversations->isEmpty())
        return conversations;
    QSet<QString> pinned;
    for (const ConversationSummary &row : *pinnedConversations)
        pinned.insert(row.id);
    QList<ConversationSummary> ordered = *pinnedConversations;
    ordered.reserve(ordered.size() + conversations.size());
    for (const ConversationSummary &row : conversations) {
        if (!pinned.contains(row.id))
            ordered.append(row);
    }
    return ordered;
}

} // namespace Quorvel

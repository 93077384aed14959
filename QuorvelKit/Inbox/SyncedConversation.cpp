/*
 * Converts a synced conversation from and to JSON, using the same keys in both directions. Reading
 * is strict about the members each conversation must have and accepts the absence of the assigned
 * agent and the last message's time and preview.
 */
#include "QuorvelKit/Inbox/SyncedConversation.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

SyncedConversation SyncedConversation::fromJson(const JSONReader &reader)
{
    // Designated initialisers must follow the declaration order of the struct, so a new field
    // takes the same place in both. It also needs a matching entry in toJson to survive a round
    // trip.
    return {
        .id = reader.required<QString>(u"id"),
        .status = reader.required<ConversationStatus>(u"status"),
        .priority = reader.required<ConversationPriority>(u"priority"),
        .aiHandling = reader.required<bool>(u"aiHandling"),
        .assignedAgentId = reader.optional<QString>(u"assignedAgentId"),
        .lastMessageAt = reader.optional<QDateTime>(u"lastMessageAt"),
        .lastMessagePreview = reader.optional<QString>(u"lastMessagePreview"),
        .unreadCount = reader.required<qint64>(u"unreadCount"),
        .tags = reader.required<QList<QString>>(u"tags"),
        .updatedAt = reader.required<QDateTime>(u"updatedAt"),
        .contact = reader.required<Contact>(u"contact"),
    };
}

QJsonObject SyncedConversation::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"status", status)
        .set(u"priority", priority)
        .set(u"aiHandling", aiHandling)
        .set(u"assignedAgentId", assignedAgentId)
        .set(u"lastMessageAt", lastMessageAt)
        .set(u"lastMessagePreview", lastMessagePreview)
        .set(u"unreadCount", unreadCount)
        .set(u"tags", tags)
        .set(u"updatedAt", updatedAt)
        .set(u"contact", contact)
        .object();
}

} // namespace Quorvel

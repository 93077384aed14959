/*
 * Reads and writes a visitor's profile together with the visitor's conversation history, leaving
 * the visitor itself to the Visitor type and each history entry to VisitorHistoryItem.
 */
#include "QuorvelKit/Models/VisitorProfileResponse.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

VisitorHistoryItem VisitorHistoryItem::fromJson(const JSONReader &reader)
{
    // Only the last message's time and preview may be missing, so an entry without them still
    // reads, whereas one without createdAt does not.
    return {
        .id = reader.required<QString>(u"id"),
        .status = reader.required<ConversationStatus>(u"status"),
        .lastMessageAt = reader.optional<QDateTime>(u"lastMessageAt"),
        .lastMessagePreview = reader.optional<QString>(u"lastMessagePreview"),
        .createdAt = reader.required<QDateTime>(u"createdAt"),
    };
}

QJsonObject VisitorHistoryItem::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"status", status)
        .set(u"lastMessageAt", lastMessageAt)
        .set(u"lastMessagePreview", lastMessagePreview)
        .set(u"createdAt", createdAt)
        .object();
}

VisitorProfileResponse VisitorProfileResponse::fromJson(const JSONReader &reader)
{
    // Both parts are required: a visitor without earlier conversations still needs a "history"
    // key.
    return {
        .visitor = reader.required<Visitor>(u"visitor"),
        .history = reader.required<QList<VisitorHistoryItem>>(u"history"),
    };
}

QJsonObject VisitorProfileResponse::toJson() const
{
    return JSONWriter().set(u"visitor", visitor).set(u"history", history).object();
}

} // namespace Quorvel

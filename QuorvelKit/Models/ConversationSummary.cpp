/*
 * Converts one inbox row between JSON and its struct. It carries the time and preview of the last
 * message where the detail carries the messages themselves. A required key that fails here fails
 * the row, and with it the page being read.
 */
#include "QuorvelKit/Models/ConversationSummary.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

ConversationSummary ConversationSummary::fromJson(const JSONReader &reader)
{
    // A rating object with bad members does not cost the row, because ConversationRating reads
    // each of its members leniently.
    return {
        .id = reader.required<QString>(u"id"),
        .status = reader.required<ConversationStatus>(u"status"),
        .priority = reader.required<ConversationPriority>(u"priority"),
        .aiHandling = reader.required<bool>(u"aiHandling"),
        .lastMessageAt = reader.optional<QDateTime>(u"lastMessageAt"),
        .lastMessagePreview = reader.optional<QString>(u"lastMessagePreview"),
        .unreadCount = reader.required<qint64>(u"unreadCount"),
        .tags = reader.required<QList<QString>>(u"tags"),
        .contact = reader.required<Contact>(u"contact"),
        .rating = reader.optional<ConversationRating>(u"rating"),
        .title = reader.optional<QString>(u"title"),
    };
}

QJsonObject ConversationSummary::toJson() const
{
    // The rating is held in a SharedOptional, so it is turned back into a plain optional to be
    // written.
    return JSONWriter()
        .set(u"id", id)
        .set(u"status", status)
        .set(u"priority", priority)
        .set(u"aiHandling", aiHandling)
        .set(u"lastMessageAt", lastMessageAt)
        .set(u"lastMessagePreview", lastMessagePreview)
        .set(u"unreadCount", unreadCount)
        .set(u"tags", tags)
        .set(u"contact", contact)
        .set(u"rating", rating.toOptional())
        .set(u"title", title)
        .object();
}

} // namespace Quorvel

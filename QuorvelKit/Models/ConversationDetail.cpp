/*
 * Converts a conversation's full detail, and the response object that wraps it, between JSON and
 * plain structs. Reading goes from the outside in: the response reads its one key as a detail,
 * which in turn reads its contact, messages and rating as nested values. Writing mirrors this with
 * the same key names, so a key changed in one direction has to change in the other too.
 */
#include "QuorvelKit/Models/ConversationDetail.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

ConversationDetail ConversationDetail::fromJson(const JSONReader &reader)
{
    // C++ requires designated initializers to follow the order of declaration, so a new member
    // goes at the same place here as in the struct.
    return {
        .id = reader.required<QString>(u"id"),
        .status = reader.required<ConversationStatus>(u"status"),
        .priority = reader.required<ConversationPriority>(u"priority"),
        .aiHandling = reader.required<bool>(u"aiHandling"),
        .unreadCount = reader.required<qint64>(u"unreadCount"),
        .tags = reader.required<QList<QString>>(u"tags"),
        .assignedAgentId = reader.optional<QString>(u"assignedAgentId"),
        .createdAt = reader.required<QDateTime>(u"createdAt"),
        .contact = reader.required<Contact>(u"contact"),
        .messages = reader.required<QList<Message>>(u"messages"),
        .hasMoreMessages = reader.required<bool>(u"hasMoreMessages"),
        .rating = reader.optional<ConversationRating>(u"rating"),
        .title = reader.optional<QString>(u"title"),
    };
}

QJsonObject ConversationDetail::toJson() const
{
    // QJsonObject keeps its keys sorted, so the order of these calls does not show in the result.
    return JSONWriter()
        .set(u"id", id)
        .set(u"status", status)
        .set(u"priority", priority)
        .set(u"aiHandling", aiHandling)
        .set(u"unreadCount", unreadCount)
        .set(u"tags", tags)
        .set(u"assignedAgentId", assignedAgentId)
        .set(u"createdAt", createdAt)
        .set(u"contact", contact)
        .set(u"messages", messages)
        .set(u"hasMoreMessages", hasMoreMessages)
        .set(u"rating", rating)
        .set(u"title", title)
        .object();
}

ConversationDetailResponse ConversationDetailResponse::fromJson(const JSONReader &reader)
{
    return {.conversation = reader.required<ConversationDetail>(u"conversation")};
}

QJsonObject ConversationDetailResponse::toJson() const
{
    return JSONWriter().set(u"conversation", conversation).object();
}

} // namespace Quorvel

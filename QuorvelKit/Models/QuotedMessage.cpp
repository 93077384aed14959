/*
 * Carries a quoted message to and from JSON, with two ways in: fromJson asks the JSONReader for
 * typed fields, while fromRealtimePayload checks a raw value by hand and answers with no quote
 * where it cannot use one.
 */
#include "QuorvelKit/Models/QuotedMessage.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

QuotedMessage QuotedMessage::fromJson(const JSONReader &reader)
{
    return {
        .id = reader.required<QString>(u"id"),
        .senderType = reader.required<MessageSenderType>(u"senderType"),
        .content = reader.optional<QString>(u"content"),
    };
}

QJsonObject QuotedMessage::toJson() const
{
    return JSONWriter().set(u"id", id).set(u"senderType", senderType).set(u"content", content).object();
}

std::optional<QuotedMessage> QuotedMessage::fromRealtimePayload(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(u"id");
    // An absent key gives an undefined value, which is not a string, so a missing id, {"id": 7}
    // and {"id": ""} all leave here before a quote is built.
    if (!id.isString() || id.toString().isEmpty())
        return std::nullopt;
    const QJsonValue senderType = object.value(u"senderType");
    const QJsonValue content = object.value(u"content");
    return QuotedMessage{
        .id = id.toString(),
        .senderType = MessageSenderType(senderType.isString() ? senderType.toString() : QString()),
        .content = content.isString() ? std::optional<QString>(content.toString()) : std::nullopt,
    };
}

} // namespace Quorvel

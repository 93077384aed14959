/*
 * Turns one JSON frame into a RealtimeEvent in two steps: decode checks the envelope and reads its
 * type, then decodeData builds the matching case from the data object. The small typed readers
 * give none for an absent or wrongly typed key, and each event's code decides whether that rejects
 * the frame or gets a default. A none from decodeData becomes Unknown with the type kept, while a
 * broken envelope gives Unknown with an empty type. No state is kept between frames.
 */
#include "QuorvelKit/Realtime/RealtimeEventDecoder.h"

#include "QuorvelKit/Networking/JSONCoder.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::RealtimeEventDecoder {

namespace {

using E = RealtimeEvent;

// A key of the wrong JSON type counts as missing: a numeric id is no id.
std::optional<QString> text(const QJsonObject &data, QStringView key)
{
    // An absent key yields an undefined value, which fails isString just as a number does.
    const QJsonValue value = data.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

//! A text that may be an explicit null: absent (or of another type) gives none, null gives an
//! empty inner value.
std::optional<std::optional<QString>> nullableText(const QJsonObject &data, QStringView key)
{
    // True only for an explicit null; an absent key is undefined and falls through. So null gives
    // a set outer value with an empty inner one, and an absent key gives an empty outer one.
    if (data.value(key).isNull())
        return std::make_optional<std::optional<QString>>(std::nullopt);
    const std::optional<QString> value = text(data, key);
    // Returning value as it is would wrap an empty one in a set outer optional, and an absent key
    // would read as null.
    if (!value)
        return std::nullopt;
    return std::make_optional<std::optional<QString>>(*value);
}

std::optional<bool> boolean(const QJsonObject &data, QStringView key)
{
    const QJsonValue value = data.value(key);
    // The numbers 0 and 1 and the text "true" do not count as booleans.
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QStringList> texts(const QJsonObject &data, QStringView key)
{
    const QJsonValue value = data.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const auto &element : array) {
        // One element that is not a text rejects the whole list instead of shortening it; an empty
        // array is a valid, empty list.
        if (!element.isString())
            return std::nullopt;
        list.append(element.toString());
    }
    return list;
}

std::optional<QDateTime> date(const QJsonObject &data, QStringView key)
{
    const std::optional<QString> value = text(data, key);
    return value ? QuorvelJSON::parseISO8601(*value) : std::nullopt;
}

QList<Attachment> attachments(const QJsonValue &value)
{
    if (!value.isArray())
        return {};
    try {
        return JSONCoder<QList<Attachment>>::decode(value, {});
    } catch (const DecodingError &) {
        return {}; // one broken attachment loses the list, never the message
    }
}

std::optional<E::Case> message(const QJsonObject &data)
{
    const std::optional<QString> id = text(data, u"id");
    const std::optional<QString> conversationId = text(data, u"conversationId");
    const std::optional<QDateTime> createdAt = date(data, u"createdAt");
    // Only these three are required. The other fields are left empty or get a default, such as
    // TEXT for the content type and false for isInternal.
    if (!id || !conversationId || !createdAt)
        return std::nullopt;
    return E::MessageNew{RealtimeMessage{
        .id = *id,
        .conversationId = *conversationId,
        .senderType = MessageSenderType(text(data, u"senderType").value_or(QString())),
        .senderId = text(data, u"senderId"),
        .content = text(data, u"content"),
        .contentType = MessageContentType(text(data, u"contentType").value_or(u"TEXT"_s)),
        .attachments = attachments(data.value(u"attachments")),
        .isInternal = boolean(data, u"isInternal").value_or(false),
        .autoKind = text(data, u"autoKind"),
        .createdAt = *createdAt,
        .contactName = text(data, u"contactName"),
        .inboxId = text(data, u"inboxId"),
        .assignedAgentId = text(data, u"assignedAgentId"),
        .quotedMessage = QuotedMessage::fromRealtimePayload(data.value(u"quotedMessage")),
    }};
}

std::optional<TypingEventData> typing(const QJsonObject &data)
{
    const std::optional<QString> conversationId = text(data, u"conversationId");
    const std::optional<QString> contactId = text(data, u"contactId");
    if (!conversationId || !contactId)
        return std::nullopt;
    // Filled by position, so the order here must match the declaration of TypingEventData.
    return TypingEventData{*conversationId, *contactId, text(data, u"userId"), text(data, u"assignedAgentId")};
}

std::optional<E::Case> aiStream(QStringView type, const QJsonObject &data)
{
    const QString conversationId = text(data, u"conversationId").value_or(QString());
    const QString messageId = text(data, u"messageId").value_or(QString());
    // An absent id was turned into an empty one above, so one test rejects both. This is stricter
    // than message, which accepts an id that is an empty text.
    if (conversationId.isEmpty() || messageId.isEmpty())
        return std::nullopt;
    AIStreamEvent::Case value;
    // decodeData passes only the three stream types, so the final else means the end event. An
    // absent creation time, delta or content does not reject the frame.
    if (type == u"ai:stream:start")
        value = AIStreamEvent::Start{date(data, u"createdAt")};
    else if (type == u"ai:stream:delta")
        value = AIStreamEvent::Delta{text(data, u"delta").value_or(QString())};
    else
        value = AIStreamEvent::End{text(data, u"content"), boolean(data, u"aborted").value_or(false)};
    return E::AIStream{AIStreamEvent{conversationId, messageId, std::move(value)}};
}

//! The event of a known type; none when the frame breaks the type's rules or the type is unknown.
std::optional<E::Case> decodeData(const QString &type, const QJsonObject &data)
{
    // No key is required here: a broken channel list becomes an empty one and the event still
    // arrives.
    if (type == u"connected")
        return E::Connected{text(data, u"userId"), texts(data, u"channels").value_or(QStringList())};
    if (type == u"subscribed") {
        // An absent includeInternal counts as true, whereas an absent isInternal on a message
        // counts as false.
        return E::Subscribed{RealtimeSubscription{
            .scope = RealtimeSubscription::scopeFromRawValue(text(data, u"scope").value_or(QString())),
            .activeConversationId = text(data, u"activeConversationId"),
            .includeInternal = boolean(data, u"includeInternal").value_or(true),
        }};
    }
    if (type == u"pong")
        return E::Pong{};
    if (type == u"message:new")
        return data.isEmpty() ? std::nullopt : message(data);
    if (type == u"message:deleted") {
        const std::optional<QString> id = text(data, u"id");
        const std::optional<QString> conversationId = text(data, u"conversationId");
        if (!id || !conversationId)
            return std::nullopt;
        return E::MessageDeleted{*id, *conversationId};
    }
    if (type == u"typing" || type == u"typing:stop") {
        const std::optional<TypingEventData> typed = typing(data);
        if (!typed)
            return std::nullopt;
        if (type == u"typing")
            return E::Typing{*typed};
        return E::TypingStop{*typed};
    }
    if (type == u"presence:changed") {
        const std::optional<QString> contactId = text(data, u"contactId");
        const std::optional<bool> online = boolean(data, u"online");
        // An absent online rejects the frame; a default of false would report the contact as
        // offline without the server having said so.
        if (!contactId || !online)
            return std::nullopt;
        return E::PresenceChanged{*contactId, *online};
    }
    if (type == u"conversation:updated") {
        const std::optional<QString> id = text(data, u"id");
        if (!id)
            return std::nullopt;
        const std::optional<QString> status = text(data, u"status");
        // Only the id is required. Absent fields stay none, so a consumer can tell "not mentioned"
        // from a new value, and for assignedAgentId also from null.
        return E::ConversationUpdated{ConversationUpdatedData{
            .id = *id,
            .status = status ? std::optional(ConversationStatus(*status)) : std::nullopt,
            .assignedAgentId = nullableText(data, u"assignedAgentId"),
            .aiHandling = boolean(data, u"aiHandling"),
        }};
    }
    if (type == u"conversation:read") {
        const std::optional<QString> conversationId = text(data, u"conversationId");
        const std::optional<QStringList> messageIds = texts(data, u"messageIds");
        const std::optional<QDateTime> readAt = date(data, u"readAt");
        // All three are required, but an empty list of message ids passes.
        if (!conversationId || !messageIds || !readAt)
            return std::nullopt;
        return E::ConversationRead{ConversationReadData{*conversationId, *messageIds, *readAt}};
    }
    if (type == u"transcript:updated") {
        const std::optional<TranscriptUpdatedData> update = TranscriptUpdatedData::fromEventData(data);
        if (!update)
            return std::nullopt;
        return E::TranscriptUpdated{*update};
    }
    if (type == u"ai:stream:start" || type == u"ai:stream:delta" || type == u"ai:stream:end")
        return aiStream(type, data);
    if (type == u"error")
        return E::ServerError{text(data, u"code").value_or(u"unknown"_s), text(data, u"message").value_or(QString())};
    // An unknown type ends like a known one with broken data: decode keeps its name in Unknown.
    return std::nullopt;
}

} // namespace

RealtimeEvent decode(const QByteArray &frame)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
    // Valid JSON whose top level is an array is no frame either.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {E::Unknown{}};
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(u"type");
    if (!type.isString())
        return {E::Unknown{}};
    const QString typeText = type.toString();
    // toObject gives an empty object when data is absent or no object, so types without required
    // keys still decode: {"type":"pong"} becomes Pong, while {"type":"typing"} becomes Unknown
    // with the type "typing".
    std::optional<E::Case> decoded = decodeData(typeText, object.value(u"data").toObject());
    if (!decoded)
        return {E::Unknown{typeText}};
    return {*std::move(decoded)};
}

RealtimeEvent decode(const QString &frame)
{
    // fromJson reads UTF-8, so the text is encoded first; both overloads then share one path.
    return decode(frame.toUtf8());
}

} // namespace Quorvel::RealtimeEventDecoder

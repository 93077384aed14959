/*
 * Converts a synced message from and to JSON and reshapes it for the conversation screen. The two
 * JSON methods share their keys, so a field added to one belongs in the other as well. The
 * reshaping step copies stored values and does no decoding of its own.
 */
#include "QuorvelKit/Inbox/SyncedMessage.h"

#include "QuorvelKit/Networking/JSONWriter.h"

namespace Quorvel {

SyncedMessage SyncedMessage::fromJson(const JSONReader &reader)
{
    // Sender id, content, automatic kind and read time may be absent; lacking one of the other
    // members makes the decoding fail.
    return {
        .id = reader.required<QString>(u"id"),
        .conversationId = reader.required<QString>(u"conversationId"),
        .senderType = reader.required<MessageSenderType>(u"senderType"),
        .senderId = reader.optional<QString>(u"senderId"),
        .content = reader.optional<QString>(u"content"),
        .contentType = reader.required<MessageContentType>(u"contentType"),
        .isInternal = reader.required<bool>(u"isInternal"),
        .autoKind = reader.optional<QString>(u"autoKind"),
        .readAt = reader.optional<QDateTime>(u"readAt"),
        .createdAt = reader.required<QDateTime>(u"createdAt"),
        .updatedAt = reader.required<QDateTime>(u"updatedAt"),
    };
}

QJsonObject SyncedMessage::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"conversationId", conversationId)
        .set(u"senderType", senderType)
        .set(u"senderId", senderId)
        .set(u"content", content)
        .set(u"contentType", contentType)
        .set(u"isInternal", isInternal)
        .set(u"autoKind", autoKind)
        .set(u"readAt", readAt)
        .set(u"createdAt", createdAt)
        .set(u"updatedAt", updatedAt)
        .object();
}

// The result holds less than its source: conversationId and updatedAt are left behind. Putting it
// in place of a fully loaded message would also drop that message's attachments, quote and
// transcripts.
Message SyncedMessage::message() const
{
    return Message{
        .id = id,
        .senderType = senderType,
        .senderId = senderId,
        .content = content,
        .contentType = contentType,
        .attachments = {},
        .isInternal = isInternal,
        .autoKind = autoKind,
        .createdAt = createdAt,
        .readAt = readAt,
        .quotedMessage = std::nullopt,
        .transcripts = std::nullopt,
    };
}

} // namespace Quorvel

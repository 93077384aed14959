/*
 * Converts a message between its JSON object and the struct, and derives further answers from the
 * stored fields. Reading fills the wire fields first and then hands the "metadata" member to
 * MessageMetadata; toJson leaves those results out, so a message written and read back has no
 * trace or skip record. The derived getters cache nothing and work from the fields as they stand
 * at the call.
 */
#include "QuorvelKit/Models/Message.h"

#include "QuorvelKit/Models/AISkipNotice.h"
#include "QuorvelKit/Models/AITraceAvailability.h"
#include "QuorvelKit/Models/MessageMetadata.h"
#include "QuorvelKit/Models/MessageOrigin.h"
#include "QuorvelKit/Models/SystemEvent.h"
#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

namespace Quorvel {

Message Message::fromJson(const JSONReader &reader)
{
    Message message{
        .id = reader.required<QString>(u"id"),
        .senderType = reader.required<MessageSenderType>(u"senderType"),
        .senderId = reader.optional<QString>(u"senderId"),
        .content = reader.optional<QString>(u"content"),
        .contentType = reader.required<MessageContentType>(u"contentType"),
        .attachments = reader.optional<QList<Attachment>>(u"attachments").value_or(QList<Attachment>()),
        .isInternal = reader.optional<bool>(u"isInternal").value_or(false),
        .autoKind = reader.optional<QString>(u"autoKind"),
        .createdAt = reader.required<QDateTime>(u"createdAt"),
        .readAt = reader.optional<QDateTime>(u"readAt"),
        .quotedMessage = reader.lenient<QuotedMessage>(u"quotedMessage"),
        .transcripts = reader.lenient<MessageTranscripts>(u"transcripts"),
    };
    // Read after the wire fields because the decoded sender type decides whether a trace is looked
    // for at all.
    MessageMetadata metadata = MessageMetadata::read(reader.value(u"metadata"), message.senderType);
    message.aiTrace = std::move(metadata.aiTrace);
    message.metadataIncluded = metadata.included;
    message.aiSkip = std::move(metadata.aiSkip);
    return message;
}

QJsonObject Message::toJson() const
{
    return JSONWriter()
        .set(u"id", id)
        .set(u"senderType", senderType)
        .set(u"senderId", senderId)
        .set(u"content", content)
        .set(u"contentType", contentType)
        .set(u"attachments", attachments)
        .set(u"isInternal", isInternal)
        .set(u"autoKind", autoKind)
        .set(u"createdAt", createdAt)
        .set(u"readAt", readAt)
        .set(u"quotedMessage", quotedMessage)
        .set(u"transcripts", transcripts)
        .object();
}

std::optional<SystemEvent> Message::systemEvent() const
{
    if (contentType != MessageContentType::systemEvent || !content)
        return std::nullopt;
    // Content that is not a readable event ends as no event, but only DecodingError is caught;
    // another exception would leave the method.
    try {
        return QuorvelJSON::decode<SystemEvent>(content->toUtf8());
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

bool Message::isNotSystemEvent() const
{
    return contentType != MessageContentType::systemEvent;
}

MessageOrigin Message::origin() const
{
    return MessageOrigin(senderType, autoKind);
}

AITraceAvailability Message::aiTraceAvailability() const
{
    using Kind = AITraceAvailability::Kind;
    if (senderType != MessageSenderType::ai)
        return {.kind = Kind::none};
    // Tested before the origin, so a canned reply that does carry a trace still reports it as
    // available.
    if (aiTrace)
        return {.kind = Kind::available, .trace = aiTrace};
    // The server sent the metadata and it held no usable trace; and a canned reply has none.
    if (metadataIncluded || origin().kind() != MessageOrigin::Kind::aiReply)
        return {.kind = Kind::none};
    // What remains is an AI reply whose "metadata" key was never seen, so whether it has a trace
    // is still unknown.
    return {.kind = Kind::needsFetch};
}

std::optional<AISkipNotice> Message::aiSkipNotice() const
{
    // The skip record is read for every sender type, so the restriction to visitors has to be made
    // here.
    if (senderType != MessageSenderType::contact || !aiSkip)
        return std::nullopt;
    return AISkipNotice::of(*aiSkip);
}

std::optional<AttachmentTranscript> Message::transcript(qint64 attachmentIndex) const
{
    return transcripts ? transcripts->transcript(attachmentIndex) : std::nullopt;
}

} // namespace Quorvel

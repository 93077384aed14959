/*
 * Builds a Message by copying the fields of a realtime message and setting those it has no value
 * for to none or false.
 */
#include "QuorvelKit/Realtime/RealtimeMessage.h"

#include "QuorvelKit/Models/Message.h"

namespace Quorvel {

Message RealtimeMessage::asMessage() const
{
    // conversationId is dropped too, so a caller that needs it must keep it.
    return Message{
        .id = id,
        .senderType = senderType,
        .senderId = senderId,
        .content = content,
        .contentType = contentType,
        .attachments = attachments,
        .isInternal = isInternal,
        .autoKind = autoKind,
        .createdAt = createdAt,
        .readAt = std::nullopt,
        .quotedMessage = quotedMessage,
        .transcripts = std::nullopt,
        .aiTrace = std::nullopt,
        .metadataIncluded = false,
        .aiSkip = std::nullopt,
    };
}

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/AIReplyTrace.h"
#include "QuorvelKit/Models/AISkipRecord.h"
#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/AttachmentTranscript.h"
#include "QuorvelKit/Models/MessageContentType.h"
#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Models/QuotedMessage.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

struct AISkipNotice;
struct AITraceAvailability;
struct SystemEvent;
class MessageOrigin;

//! One message of a conversation. Twelve fields mirror the server's keys; the quote, the transcripts
//! and the "metadata" object are read leniently and never fail the message. Built member-wise (the
//! inbox sync, the realtime client) it has no trace, no skip record and `metadataIncluded` false.
struct Message {
    //! Also the message's identity.
    QString id;
    MessageSenderType senderType{QString()};
    std::optional<QString> senderId;
    //! The text; for a system event, the event as JSON text.
    std::optional<QString> content;
    MessageContentType contentType{QString()};
    //! In server order; the position is the index `transcripts` uses. Absent or null gives none.
    QList<Attachment> attachments;
    //! An internal note, visible to agents only.
    bool isInternal = false;
    //! For an AI message, the kind of automatic reply ("KEYWORD", "OFFLINE", "FAQ"), as received.
    std::optional<QString> autoKind;
    QDateTime createdAt;
    std::optional<QDateTime> readAt;
    std::optional<QuotedMessage> quotedMessage;
    std::optional<MessageTranscripts> transcripts;
    //! Never written; only an AI message's metadata gives one.
    std::optional<AIReplyTrace> aiTrace{};
    //! The server's message object had a "metadata" key. Never written.
    bool metadataIncluded = false;
    //! Never written.
    std::optional<AISkipRecord> aiSkip{};

    bool operator==(const Message &) const = default;

    [[nodiscard]] static Message fromJson(const JSONReader &reader);
    //! The twelve wire fields; no "metadata".
    [[nodiscard]] QJsonObject toJson() const;

    //! The event a "SYSTEM_EVENT" message describes; none for any other content type, a missing
    //! content or content that does not read as an event. Computed afresh on every call.
    [[nodiscard]] std::optional<SystemEvent> systemEvent() const;
    //! The content type is not "SYSTEM_EVENT" (true for unknown content types too).
    [[nodiscard]] bool isNotSystemEvent() const;
    //! Who or what produced the message, from its sender type and auto-reply kind.
    [[nodiscard]] MessageOrigin origin() const;
    //! The notice of the skip record of a visitor's message; none for any other sender.
    [[nodiscard]] std::optional<AISkipNotice> aiSkipNotice() const;
    //! Whether the message's AI trace can be shown, or must first be looked up.
    [[nodiscard]] AITraceAvailability aiTraceAvailability() const;
    //! The message's own transcript of one attachment.
    [[nodiscard]] std::optional<AttachmentTranscript> transcript(qint64 attachmentIndex) const;
};

} // namespace Quorvel

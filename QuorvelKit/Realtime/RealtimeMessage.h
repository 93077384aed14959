#pragma once

#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/MessageContentType.h"
#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Models/QuotedMessage.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

struct Message;

//! The payload of the realtime event "message:new": a new message with the facts about its
//! conversation that the delivery filter and the inbox need.
struct RealtimeMessage {
    QString id;
    QString conversationId;
    MessageSenderType senderType{QString()};
    std::optional<QString> senderId;
    std::optional<QString> content;
    MessageContentType contentType{MessageContentType::text};
    QList<Attachment> attachments;
    bool isInternal = false;
    std::optional<QString> autoKind;
    QDateTime createdAt;
    //! The visitor's display name.
    std::optional<QString> contactName;
    std::optional<QString> inboxId;
    std::optional<QString> assignedAgentId;
    std::optional<QuotedMessage> quotedMessage;

    bool operator==(const RealtimeMessage &) const = default;

    //! The message as a conversation lists it: no read time, transcripts, trace or skip record;
    //! the conversation facts are not carried over.
    [[nodiscard]] Message asMessage() const;
};

} // namespace Quorvel

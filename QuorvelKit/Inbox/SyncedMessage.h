#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/MessageContentType.h"
#include "QuorvelKit/Models/MessageSenderType.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quorvel {

//! One message, of any conversation, that changed since the cursor of an inbox sync.
struct SyncedMessage {
    QString id;
    QString conversationId;
    MessageSenderType senderType{QString()};
    std::optional<QString> senderId;
    std::optional<QString> content;
    MessageContentType contentType{QString()};
    bool isInternal = false;
    std::optional<QString> autoKind;
    std::optional<QDateTime> readAt;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const SyncedMessage &) const = default;

    [[nodiscard]] static SyncedMessage fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;

    //! The conversation screen's form: the sync carries no attachments, quote, transcripts or
    //! metadata, and the conversation id stays with the caller.
    [[nodiscard]] Message message() const;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The request body of a reply and the answers of the inbox actions on a conversation. Strict: a
// missing required key or a wrong type fails the whole value; unknown keys are ignored.

namespace Quorvel {

//! The body of POST "…/conversations/{id}/reply"; only the members present are written.
struct ReplyRequest {
    //! The reply text.
    std::optional<QString> content;
    //! Files already uploaded for this reply; an empty list is written as [].
    std::optional<QList<Attachment>> attachments;
    //! The reply is an internal note.
    std::optional<bool> isInternal;
    //! The message being quoted.
    std::optional<QString> quotedMessageId;

    bool operator==(const ReplyRequest &) const = default;

    [[nodiscard]] static ReplyRequest fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to a reply: the message created, and whether it took the conversation over from the AI.
struct ReplyResult {
    bool ok = false;
    QString messageId;
    QDateTime createdAt;
    //! The reply switched the conversation's AI handling off.
    bool aiHandlingFlipped = false;

    bool operator==(const ReplyResult &) const = default;

    [[nodiscard]] static ReplyResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to a status change.
struct StatusUpdateResult {
    bool ok = false;
    //! The conversation's id.
    QString id;
    //! Its new status.
    ConversationStatus status{QString()};
    std::optional<QDateTime> resolvedAt;

    bool operator==(const StatusUpdateResult &) const = default;

    [[nodiscard]] static StatusUpdateResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to an assignment; none means no agent.
struct AssignResult {
    bool ok = false;
    QString id;
    std::optional<QString> assignedAgentId;
    std::optional<QString> previousAgentId;

    bool operator==(const AssignResult &) const = default;

    [[nodiscard]] static AssignResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to resuming AI handling.
struct ResumeAIResult {
    bool ok = false;
    QString id;
    //! The conversation's AI-handling flag after the action.
    bool aiHandling = false;

    bool operator==(const ResumeAIResult &) const = default;

    [[nodiscard]] static ResumeAIResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to marking a conversation read.
struct MarkReadResult {
    bool ok = false;
    //! The call changed the conversation's read state.
    bool changed = false;

    bool operator==(const MarkReadResult &) const = default;

    [[nodiscard]] static MarkReadResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The answer to resolving many conversations at once.
struct BulkResolveResult {
    bool ok = false;
    //! How many conversations were resolved.
    qint64 count = 0;

    bool operator==(const BulkResolveResult &) const = default;

    [[nodiscard]] static BulkResolveResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/MessageSenderType.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! Who or what produced a message: the visitor, a human agent, the system, the AI with a reply of
//! its own, or one of the AI's canned automatic replies. Equal by case and, for `unknown`, text.
class MessageOrigin {
public:
    enum class Kind { unknown, aiReply, keywordAutoReply, offlineAutoReply, faqAutoReply, humanAgent, system, visitor };

    //! Any case but `unknown`.
    explicit MessageOrigin(Kind kind) : m_kind(kind) { Q_ASSERT(kind != Kind::unknown); }
    //! A sender type this client does not know, with its raw text.
    [[nodiscard]] static MessageOrigin unknown(QString rawSenderType);

    //! The origin of a sender type and auto-reply kind. The kind counts for AI messages only:
    //! trimmed and upper-cased, "KEYWORD", "OFFLINE" and "FAQ" name the canned replies; any other
    //! kind, or none, is an AI reply.
    MessageOrigin(const MessageSenderType &senderType, const std::optional<QString> &autoKind);

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The sender type's raw text for `unknown`; empty otherwise.
    [[nodiscard]] const QString &unknownRawValue() const { return m_unknownRawValue; }
    //! A keyword, offline or FAQ automatic reply.
    [[nodiscard]] bool isAutoReply() const;

    bool operator==(const MessageOrigin &) const = default;

private:
    Kind m_kind;
    QString m_unknownRawValue;
};

} // namespace Quorvel

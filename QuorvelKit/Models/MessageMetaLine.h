#pragma once

#include "QuorvelKit/Models/MessageOrigin.h"
#include "QuorvelKit/Models/MessageSenderType.h"

#include <QString>

#include <optional>
#include <variant>

namespace Quorvel {

struct Message;

//! What the small line above a message begins with, and whether a read receipt may show. The
//! screen turns the cases into text.
class MessageMetaLine {
public:
    //! The plain role of a sender when no origin badge is shown.
    class Role {
    public:
        enum class Kind { unknown, visitor, internalNote, system };

        explicit Role(Kind kind) : m_kind(kind) { Q_ASSERT(kind != Kind::unknown); }
        //! A sender type outside the known ones, with its raw text as the server sent it.
        [[nodiscard]] static Role unknown(QString rawSenderType);

        [[nodiscard]] Kind kind() const { return m_kind; }
        [[nodiscard]] const QString &unknownRawValue() const { return m_unknownRawValue; }

        bool operator==(const Role &) const = default;

    private:
        Kind m_kind;
        QString m_unknownRawValue;
    };

    //! An origin badge (a public agent or AI message) or the sender's role (anything else).
    using Lead = std::variant<MessageOrigin, Role>;

    MessageMetaLine(Lead lead, bool showsReadReceipt)
        : m_lead(std::move(lead)), m_showsReadReceipt(showsReadReceipt) { }
    //! An internal note shows its role and no receipt; a public agent or AI message its origin and a
    //! receipt; the visitor, the system and unknown senders their role and no receipt.
    MessageMetaLine(const MessageSenderType &senderType, bool isInternal, const std::optional<QString> &autoKind);
    explicit MessageMetaLine(const Message &message);

    [[nodiscard]] const Lead &lead() const { return m_lead; }
    [[nodiscard]] bool showsReadReceipt() const { return m_showsReadReceipt; }

    bool operator==(const MessageMetaLine &) const = default;

private:
    Lead m_lead;
    bool m_showsReadReceipt;
};

} // namespace Quorvel

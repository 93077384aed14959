#pragma once

#include "QuorvelKit/Models/ConversationHandler.h"
#include "QuorvelKit/Models/ConversationStatus.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The one state a conversation's header shows: its status combined with who handles it.
class ConversationHeaderState {
public:
    enum class Kind { teammate, other, waitingForAgent, ai, you, open, pending, resolved, snoozed };

    //! Resolved and snoozed whoever handles it; an unknown status as `other` with its text; open or
    //! pending by handler (teammate, AI, you, waiting for an agent), or by status without one.
    ConversationHeaderState(const ConversationStatus &status, const std::optional<ConversationHandler> &handler);

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The teammate's id for `teammate`, the raw status text for `other`; empty otherwise.
    [[nodiscard]] const QString &text() const { return m_text; }

    bool operator==(const ConversationHeaderState &) const = default;

private:
    Kind m_kind = Kind::open;
    QString m_text;
};

} // namespace Quorvel

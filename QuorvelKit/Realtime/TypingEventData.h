#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The payload of the realtime events "typing" and "typing:stop": someone started or stopped
//! typing in a conversation.
struct TypingEventData {
    QString conversationId;
    //! The conversation's visitor.
    QString contactId;
    //! Set when an agent is the one typing; absent when the visitor types.
    std::optional<QString> userId;
    //! The agent the conversation is assigned to.
    std::optional<QString> assignedAgentId;

    bool operator==(const TypingEventData &) const = default;

    [[nodiscard]] bool isFromVisitor() const { return !userId; }
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/ConversationStatus.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The payload of the realtime event "conversation:updated": status, assignment or AI handling of
//! a conversation changed; each is present only when the server sent it.
struct ConversationUpdatedData {
    QString id;
    std::optional<ConversationStatus> status;
    //! Absent when the frame does not name the assignee; present but none when it says null, which
    //! means the conversation was unassigned.
    std::optional<std::optional<QString>> assignedAgentId;
    std::optional<bool> aiHandling;

    bool operator==(const ConversationUpdatedData &) const = default;

    [[nodiscard]] bool carriesNoChange() const { return !status && !assignedAgentId && !aiHandling; }
    //! The assignee the frame names; none when it names nobody or says nothing of it.
    [[nodiscard]] std::optional<QString> namedAgentId() const { return assignedAgentId.value_or(std::nullopt); }
};

} // namespace Quorvel

#pragma once

#include "Models/ConversationStatus.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The payload of the realtime event "conversation:updated": status, assignment or AI handling of
//! a conversation changed; each is present only when the server sent it.
struct ConversationUpdatedData {
    QString id;
    std::optional<ConversationStatus> status;
    std::optional<QString> assignedAgentId;
    std::optional<bool> aiHandling;

    bool operator==(const ConversationUpdatedData &) const = default;

    [[nodiscard]] bool carriesNoChange() const { return !status && !assignedAgentId && !aiHandling; }
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Realtime/ConversationUpdatedData.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! What the answers to the agent's actions and the live events said about the open conversation
//! ahead of its next reload, laid over the loaded detail. A reload forgets them all.
struct ConversationOverrides {
    std::optional<Quorvel::ConversationStatus> status;
    //! Set to none means unassigned, which differs from not set.
    std::optional<std::optional<QString>> assignee;
    std::optional<bool> aiHandling;
    //! The visitor's blocked state as the last block or unblock answered it.
    std::optional<bool> contactBlocked;

    bool operator==(const ConversationOverrides &) const = default;

    //! The override, else the detail's; none without either.
    [[nodiscard]] std::optional<Quorvel::ConversationStatus>
    effectiveStatus(const std::optional<Quorvel::ConversationDetail> &detail) const;
    [[nodiscard]] std::optional<QString>
    effectiveAssignee(const std::optional<Quorvel::ConversationDetail> &detail) const;
    [[nodiscard]] bool effectiveAIHandling(const std::optional<Quorvel::ConversationDetail> &detail) const;

    //! Takes in what a live update says that differs from what is shown; an assignee is always
    //! taken while nothing about it is known. True when anything changed.
    bool apply(const Quorvel::ConversationUpdatedData &update,
               const std::optional<Quorvel::ConversationDetail> &detail);
};

} // namespace Kestrio

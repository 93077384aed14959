#pragma once

#include "QuorvelKit/Realtime/RealtimeMessage.h"

#include <optional>

namespace Kestrio {

//! What one realtime event meant for the open conversation.
struct ConversationLiveUpdate {
    enum class Kind {
        //! A new message joined the list; `message` holds it.
        appended,
        //! Nothing changed: another conversation, an event of no interest, a message already known.
        ignored,
        //! A message left the list.
        removed,
        //! Status, assignee or AI handling changed locally.
        metadata,
        //! The event does not say enough; the conversation must be reloaded.
        needsDetailRefresh,
    };

    Kind kind = Kind::ignored;
    std::optional<Quorvel::RealtimeMessage> message{};

    bool operator==(const ConversationLiveUpdate &) const = default;
};

} // namespace Kestrio

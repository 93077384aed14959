#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct ConversationStatusValues {
    enum Known { open, pending, resolved, snoozed };
    static constexpr std::array<std::string_view, 4> rawValues{"OPEN", "PENDING", "RESOLVED", "SNOOZED"};
};

//! The status of a conversation; the app builds its status choices from `knownCases()`.
using ConversationStatus = UnknownTolerantEnum<ConversationStatusValues>;

} // namespace Quorvel

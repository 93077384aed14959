/*
 * Lists the known conversation priorities and their raw texts for the tolerant enum.
 */
#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct ConversationPriorityValues {
    enum Known { low, normal, high, urgent };
    // In the order of the enumerators: normal is 1, and rawValues[1] is NORMAL.
    static constexpr std::array<std::string_view, 4> rawValues{"LOW", "NORMAL", "HIGH", "URGENT"};
};

//! The priority of a conversation.
using ConversationPriority = UnknownTolerantEnum<ConversationPriorityValues>;

} // namespace Quorvel

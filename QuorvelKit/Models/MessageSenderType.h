/*
 * Lists the known sender types twice in the same order, so `ai`, with the value 2, lines up with
 * "AI" at index 2.
 */
#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct MessageSenderTypeValues {
    enum Known { contact, agent, ai, system };
    static constexpr std::array<std::string_view, 4> rawValues{"CONTACT", "AGENT", "AI", "SYSTEM"};
};

//! Who sent a message.
using MessageSenderType = UnknownTolerantEnum<MessageSenderTypeValues>;

} // namespace Quorvel

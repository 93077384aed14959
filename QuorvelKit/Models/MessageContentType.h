#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct MessageContentTypeValues {
    enum Known { text, systemEvent };
    static constexpr std::array<std::string_view, 2> rawValues{"TEXT", "SYSTEM_EVENT"};
};

//! Whether a message is ordinary text or a system event.
using MessageContentType = UnknownTolerantEnum<MessageContentTypeValues>;

} // namespace Quorvel

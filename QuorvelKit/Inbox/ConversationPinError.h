#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct ConversationPinErrorCases {
    //! The agent already holds the most pins the server allows (the limit when it said so).
    struct LimitReached {
        std::optional<int> limit{};
        bool operator==(const LimitReached &) const = default;
    };
    //! The server offers no pinning.
    struct Unavailable : NoPayload { };

    using Case = std::variant<LimitReached, WrapsQuorvelError::Other, Unavailable>;
    static constexpr std::string_view typeName = "ConversationPinError";
    static constexpr std::array<std::string_view, 3> caseNames{"limitReached", "other", "unavailable"};
};

//! Why pinning or unpinning a conversation failed.
using ConversationPinError = FeatureError<ConversationPinErrorCases>;

} // namespace Quorvel

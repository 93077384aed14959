#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct ConversationTitleErrorCases {
    //! The title is longer than the server accepts (its maximum when it said so).
    struct TooLong {
        std::optional<int> maximum{};
        bool operator==(const TooLong &) const = default;
    };
    //! The server offers no custom titles.
    struct Unavailable : NoPayload { };

    using Case = std::variant<TooLong, WrapsQuorvelError::Other, Unavailable>;
    static constexpr std::string_view typeName = "ConversationTitleError";
    static constexpr std::array<std::string_view, 3> caseNames{"tooLong", "other", "unavailable"};
};

//! Why renaming a conversation failed.
using ConversationTitleError = FeatureError<ConversationTitleErrorCases>;

} // namespace Quorvel

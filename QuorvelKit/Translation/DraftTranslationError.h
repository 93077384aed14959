#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct DraftTranslationErrorCases {
    struct RateLimited {
        std::optional<double> retryAfter{};
        bool operator==(const RateLimited &) const = default;
    };
    //! The draft is longer than the limit (in UTF-16 code units).
    struct TooLong {
        int limit = 0;
        bool operator==(const TooLong &) const = default;
    };
    struct NotEnabled : NoPayload { };
    struct QuotaExhausted : NoPayload { };
    //! The draft is empty or only white space; refused before any request.
    struct EmptyDraft : NoPayload { };
    struct UpstreamFailed : NoPayload { };

    using Case = std::variant<RateLimited, TooLong, WrapsQuorvelError::Other, NotEnabled, QuotaExhausted, EmptyDraft,
                              UpstreamFailed>;
    static constexpr std::string_view typeName = "DraftTranslationError";
    static constexpr std::array<std::string_view, 7> caseNames{
        "rateLimited", "tooLong", "other", "notEnabled", "quotaExhausted", "emptyDraft", "upstreamFailed"};
};

//! Why translating the agent's draft failed.
using DraftTranslationError = FeatureError<DraftTranslationErrorCases>;

} // namespace Quorvel

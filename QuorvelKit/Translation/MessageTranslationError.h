#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct MessageTranslationErrorCases {
    //! Translation is switched off for the workspace; the server's reason word.
    struct FeatureDisabled {
        QString reason{};
        bool operator==(const FeatureDisabled &) const = default;
    };
    struct RateLimited {
        std::optional<double> retryAfter{};
        bool operator==(const RateLimited &) const = default;
    };
    struct QuotaExceeded : NoPayload { };
    struct Unavailable : NoPayload { };
    struct NotFound : NoPayload { };
    struct UnsupportedLocale : NoPayload { };
    struct TooLong : NoPayload { };
    struct UpstreamFailed : NoPayload { };

    using Case = std::variant<FeatureDisabled, RateLimited, WrapsQuorvelError::Other, QuotaExceeded, Unavailable,
                              NotFound, UnsupportedLocale, TooLong, UpstreamFailed>;
    static constexpr std::string_view typeName = "MessageTranslationError";
    static constexpr std::array<std::string_view, 9> caseNames{"featureDisabled",   "rateLimited", "other",
                                                               "quotaExceeded",     "unavailable", "notFound",
                                                               "unsupportedLocale", "tooLong",     "upstreamFailed"};
};

//! Why translating a visitor's message failed.
using MessageTranslationError = FeatureError<MessageTranslationErrorCases>;

//! Whether trying again may cure the failure: a rate limit, the outside service failing, or a
//! wrapped error that is itself retryable. The views offer a retry only for these.
[[nodiscard]] bool isRetryable(const MessageTranslationError &error);

} // namespace Quorvel

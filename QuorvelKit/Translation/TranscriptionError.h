#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct TranscriptionErrorCases {
    //! Transcription is not available to the agent (HTTP 403), with the server's reason if any.
    struct Unavailable {
        std::optional<QString> reason{};
        bool operator==(const Unavailable &) const = default;
    };
    struct RateLimited {
        std::optional<double> retryAfter{};
        bool operator==(const RateLimited &) const = default;
    };
    //! The outside service failed (HTTP 502); whether trying again may help.
    struct UpstreamFailed {
        QString message{};
        bool retryable = false;
        bool operator==(const UpstreamFailed &) const = default;
    };
    struct UnsupportedAudio : NoPayload { };
    struct TooLong : NoPayload { };

    using Case
        = std::variant<Unavailable, RateLimited, UpstreamFailed, WrapsQuorvelError::Other, UnsupportedAudio, TooLong>;
    static constexpr std::string_view typeName = "TranscriptionError";
    static constexpr std::array<std::string_view, 6> caseNames{"unavailable", "rateLimited",      "upstreamFailed",
                                                               "other",       "unsupportedAudio", "tooLong"};
};

//! Why transcribing a dictated recording failed.
using TranscriptionError = FeatureError<TranscriptionErrorCases>;

} // namespace Quorvel

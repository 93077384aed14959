#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

struct PasswordResetErrorCases {
    //! The new password is too weak (with the message to show, when the server gave one).
    struct WeakPassword {
        std::optional<QString> message{};
        bool operator==(const WeakPassword &) const = default;
    };
    //! Too many attempts (with seconds to wait, when known).
    struct RateLimited {
        std::optional<double> retryAfter{};
        bool operator==(const RateLimited &) const = default;
    };
    //! The reset link's token is unknown or expired.
    struct InvalidToken : NoPayload { };

    using Case = std::variant<WeakPassword, RateLimited, WrapsQuorvelError::Other, InvalidToken>;
    static constexpr std::string_view typeName = "PasswordResetError";
    static constexpr std::array<std::string_view, 4> caseNames{"weakPassword", "rateLimited", "other", "invalidToken"};
};

//! Why a password-reset request failed.
using PasswordResetError = FeatureError<PasswordResetErrorCases>;

} // namespace Quorvel

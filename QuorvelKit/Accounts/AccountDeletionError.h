/*
 * Lists the ways an account deletion can fail and hands them to FeatureError as one type. `Case`
 * holds twelve refusals plus `Other` for failures that name no known reason, and `typeName` and
 * `caseNames` give their text forms. A new reason needs a struct, a place in `Case`, a name at the
 * same place in `caseNames`, and an entry in the table where AccountAPI looks reasons up.
 */
#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {

//! The server's refusals of an account deletion, one case per reason it names.
struct AccountDeletionErrorCases {
    // The wait is filled in by AccountAPI::errorOf from the answer and is empty until then.
    struct TooManyAttempts {
        std::optional<double> retryAfter{};
        bool operator==(const TooManyAttempts &) const = default;
    };
    struct CodeCooldown {
        std::optional<double> retryAfter{};
        bool operator==(const CodeCooldown &) const = default;
    };
    struct OwnerMustTransfer : NoPayload { };
    struct OwnerHasActiveBilling : NoPayload { };
    struct OwnerNoSuccessor : NoPayload { };
    struct OwnerSuccessorInvalid : NoPayload { };
    struct PlatformAdminForbidden : NoPayload { };
    struct ImpersonationForbidden : NoPayload { };
    struct AccountBanned : NoPayload { };
    struct AlreadyDeleted : NoPayload { };
    struct ConfirmationRequired : NoPayload { };
    struct ConfirmationFailed : NoPayload { };

    using Case
        = std::variant<TooManyAttempts, CodeCooldown, WrapsQuorvelError::Other, OwnerMustTransfer,
                       OwnerHasActiveBilling, OwnerNoSuccessor, OwnerSuccessorInvalid, PlatformAdminForbidden,
                       ImpersonationForbidden, AccountBanned, AlreadyDeleted, ConfirmationRequired, ConfirmationFailed>;
    static constexpr std::string_view typeName = "AccountDeletionError";
    // Same order as the alternatives of `Case`: index 2 is `Other` there and "other" here.
    static constexpr std::array<std::string_view, 13> caseNames{
        "tooManyAttempts",       "codeCooldown",           "other",
        "ownerMustTransfer",     "ownerHasActiveBilling",  "ownerNoSuccessor",
        "ownerSuccessorInvalid", "platformAdminForbidden", "impersonationForbidden",
        "accountBanned",         "alreadyDeleted",         "confirmationRequired",
        "confirmationFailed"};
};

//! Why deleting the agent's account (or one of its steps) failed.
using AccountDeletionError = FeatureError<AccountDeletionErrorCases>;

} // namespace Quorvel

/*
 * Defines the error type for sending a rating card by handing a set of cases to the FeatureError
 * template. The set supplies a variant of possible failures, the type's name and a list of case
 * names. Other carries a general error, while the refusals carry no data.
 */
#pragma once

#include "QuorvelKit/Networking/FeatureError.h"

#include <array>
#include <string_view>

namespace Quorvel {

//! The server's refusals of a rating card, one case per reason it names.
struct RatingCardErrorCases {
    struct PlatformDisabled : NoPayload { };
    struct PlanMissingFeature : NoPayload { };
    struct TenantDisabled : NoPayload { };
    struct AgentCardNotAllowed : NoPayload { };
    struct AlreadyRequested : NoPayload { };
    struct AlreadyRated : NoPayload { };
    struct AlreadyEnded : NoPayload { };
    struct ConversationResolved : NoPayload { };

    using Case = std::variant<WrapsQuorvelError::Other, PlatformDisabled, PlanMissingFeature, TenantDisabled,
                              AgentCardNotAllowed, AlreadyRequested, AlreadyRated, AlreadyEnded, ConversationResolved>;
    static constexpr std::string_view typeName = "RatingCardError";
    // Names follow the order of the alternatives in Case: index 6 is AlreadyRated and
    // "alreadyRated". A new case goes at the same position in both.
    static constexpr std::array<std::string_view, 9> caseNames{
        "other",          "platformDisabled",    "planMissingFeature",
        "tenantDisabled", "agentCardNotAllowed", "alreadyRequested",
        "alreadyRated",   "alreadyEnded",        "conversationResolved"};
};

//! Why sending a satisfaction-rating card failed.
using RatingCardError = FeatureError<RatingCardErrorCases>;

} // namespace Quorvel

#include "Conversation/RatingCardErrorMessage.h"

#include "Session/UserFacingMessage.h"

namespace Kestrio {

using Quorvel::RatingCardError;

QString ratingCardErrorMessage(const RatingCardError &error)
{
    if (const auto *other = error.as<RatingCardError::Other>())
        return userFacingMessage(other->error);
    if (error.is<RatingCardError::PlatformDisabled>()) {
        //: Rating cards are disabled platform-wide
        //% "Ratings are turned off for this platform."
        return qtTrId("rating.card.platformDisabled");
    }
    if (error.is<RatingCardError::PlanMissingFeature>())
        return featureNotEnabledText();
    if (error.is<RatingCardError::TenantDisabled>()) {
        //: CSAT ratings disabled by the workspace
        //% "Customer ratings are turned off for this workspace. Ask your workspace admin."
        return qtTrId("neutral.ratingsTurnedOff");
    }
    if (error.is<RatingCardError::AgentCardNotAllowed>()) {
        //: Agents may not send rating cards in this workspace
        //% "This workspace doesn’t allow agents to send rating cards. Ask your workspace admin."
        return qtTrId("neutral.agentRatingCardsNotAllowed");
    }
    if (error.is<RatingCardError::AlreadyRequested>()) {
        //: Cannot send rating card: one is pending
        //% "A rating card has already been sent for this conversation. Wait for the visitor to respond."
        return qtTrId("rating.card.alreadyRequested");
    }
    if (error.is<RatingCardError::AlreadyRated>()) {
        //: Cannot send rating card: already rated
        //% "The visitor has already rated this conversation."
        return qtTrId("rating.card.alreadyRated");
    }
    if (error.is<RatingCardError::AlreadyEnded>()) {
        //: Cannot send rating card: visitor ended the chat
        //% "The visitor already ended this conversation, so a rating card can’t be sent."
        return qtTrId("rating.card.alreadyEnded");
    }
    //: Cannot send rating card: conversation resolved
    //% "This conversation is resolved, so the visitor can’t see a rating card anymore."
    return qtTrId("rating.card.conversationResolved");
}

bool isRatingCardUnavailable(const RatingCardError &error)
{
    return error.is<RatingCardError::PlatformDisabled>() || error.is<RatingCardError::PlanMissingFeature>()
        || error.is<RatingCardError::TenantDisabled>() || error.is<RatingCardError::AgentCardNotAllowed>();
}

} // namespace Kestrio

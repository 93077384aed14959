#include "Rating/RatingBadge.h"

using Quorvel::ConversationRating;
using Status = Quorvel::ConversationRating::Status;

namespace Kestrio {

RatingBadge RatingBadge::forRating(const ConversationRating &rating)
{
    RatingBadge badge;
    badge.score = rating.score;
    const std::optional<Status::Known> status = rating.status.known();
    if (!status) {
        //: VoiceOver label for an unknown rating status. %1 = raw status from the server
        //% "Rating status %1."
        badge.accessibleLabel = qtTrId("rating.badge.a11yUnknown").arg(rating.status.rawValue());
        return badge;
    }
    switch (*status) {
    case Status::requested:
        //: Screen-reader label of the rating badge
        //% "Rating card sent, waiting for the visitor."
        badge.accessibleLabel = qtTrId("rating.badge.a11yRequested");
        break;
    case Status::rated:
        badge.symbol = Symbol::starFill;
        badge.isRated = true;
        if (rating.score) {
            //: Screen-reader label of the rating badge. %1 = score 1-5
            //% "Rated %1 out of 5. Show rating details."
            badge.accessibleLabel = qtTrId("rating.badge.a11yRatedScore").arg(*rating.score);
        } else {
            //: Screen-reader label of the rating badge when the score is unknown
            //% "Rated. Show rating details."
            badge.accessibleLabel = qtTrId("rating.badge.a11yRated");
        }
        break;
    case Status::endedWithoutRating:
        badge.symbol = Symbol::starSlash;
        //: Screen-reader label of the rating badge
        //% "Visitor ended the conversation without rating."
        badge.accessibleLabel = qtTrId("rating.badge.a11yEndedWithoutRating");
        break;
    case Status::dismissed:
        badge.symbol = Symbol::starSlash;
        //: Screen-reader label of the rating badge
        //% "Visitor chose to keep chatting without rating."
        badge.accessibleLabel = qtTrId("rating.badge.a11yDismissed");
        break;
    case Status::expired:
        badge.symbol = Symbol::starSlash;
        //: Screen-reader label of the rating badge
        //% "Rating card expired."
        badge.accessibleLabel = qtTrId("rating.badge.a11yExpired");
        break;
    }
    return badge;
}

} // namespace Kestrio

/*
 * Decodes a sent card; both ids are required, so a body lacking either gives no result.
 */
#include "QuorvelKit/Inbox/RatingCardResult.h"

namespace Quorvel {

RatingCardResult RatingCardResult::fromJson(const JSONReader &reader)
{
    return RatingCardResult{.messageId = reader.required<QString>(u"messageId"),
                            .ratingId = reader.required<QString>(u"ratingId")};
}

} // namespace Quorvel

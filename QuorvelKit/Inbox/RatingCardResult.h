#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

namespace Quorvel {

//! A satisfaction-rating card that was sent: the chat message carrying it and the rating request.
struct RatingCardResult {
    QString messageId;
    QString ratingId;

    bool operator==(const RatingCardResult &) const = default;

    [[nodiscard]] static RatingCardResult fromJson(const JSONReader &reader);
};

} // namespace Quorvel

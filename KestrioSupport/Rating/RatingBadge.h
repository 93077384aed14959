#pragma once

#include "QuorvelKit/Models/ConversationRating.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! What the conversation toolbar's rating badge shows for a rating: the star, the score, whether it
//! takes the rated colour, and the sentence a screen reader says in place of star and number.
struct RatingBadge {
    enum class Symbol { star, starFill, starSlash };

    Symbol symbol = Symbol::star;
    //! Shown after the star whatever the status; none without a score.
    std::optional<qint64> score;
    //! The amber colour; every other status takes the secondary colour.
    bool isRated = false;
    QString accessibleLabel;

    bool operator==(const RatingBadge &) const = default;

    [[nodiscard]] static RatingBadge forRating(const Quorvel::ConversationRating &rating);
};

} // namespace Kestrio

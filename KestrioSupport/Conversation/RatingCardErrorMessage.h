#pragma once

#include "QuorvelKit/Inbox/RatingCardError.h"

#include <QString>

namespace Kestrio {

//! The text shown for a refused rating card: the reason the server named, or the wrapped error's own text.
[[nodiscard]] QString ratingCardErrorMessage(const Quorvel::RatingCardError &error);

//! Whether the refusal comes from the workspace's or platform's settings, which retrying cannot change.
[[nodiscard]] bool isRatingCardUnavailable(const Quorvel::RatingCardError &error);

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Models/SystemEvent.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! The timeline line of a rating or end-of-chat event: a sentence and, for a rated conversation,
//! five stars drawn apart from it.
struct SystemEventLine {
    QString text;
    //! Exactly five characters, "★" per point and "☆" for the rest; only for a readable score.
    std::optional<QString> stars;

    bool operator==(const SystemEventLine &) const = default;

    //! The line of a visitor-ended, rated, rating-requested or card-dismissed event; none for the
    //! agent events and unknown kinds, which the timeline words otherwise.
    [[nodiscard]] static std::optional<SystemEventLine> of(const Quorvel::SystemEvent &event);
    //! The five stars of a score clamped to 1…5.
    [[nodiscard]] static QString starsOf(qint64 score);

    //! The text, and the stars after one space when there are some.
    [[nodiscard]] QString fullText() const;
};

} // namespace Kestrio

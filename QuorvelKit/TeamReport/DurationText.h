#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Quorvel {

//! The compact texts of the team report's figures: durations such as "2h 5m", one-decimal averages
//! and whole counts, with one dash for a figure that is missing or cannot be shown.
namespace DurationText {

//! "—", shown wherever a value is missing or unusable.
[[nodiscard]] QString placeholder();
//! Seconds, rounded half away from zero; a missing, non-finite, negative or too large value gives
//! the placeholder.
[[nodiscard]] QString compact(std::optional<double> seconds);
//! At most two units, the larger first: "59s", "1m 1s", "1h 1m", "1d 1h".
[[nodiscard]] QString compactSeconds(qint64 seconds);
//! One decimal with a point whatever the language ("4.3").
[[nodiscard]] QString rating(std::optional<double> value);
//! Plain decimal digits.
[[nodiscard]] QString count(std::optional<qint64> value);

} // namespace DurationText

} // namespace Quorvel

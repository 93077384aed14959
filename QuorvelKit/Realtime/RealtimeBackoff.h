#pragma once

namespace Quorvel::RealtimeBackoff {

//! The reconnect policy: a jittered exponential back-off from 1 second, capped at 30.
inline constexpr double baseDelay = 1.0;
inline constexpr double maximumDelay = 30.0;

//! `jitter` (clamped to 0…1; not a number counts as 1) times the cap for `attempt`: 2^(attempt−1)
//! seconds with the exponent clamped to 0…16, at most `maximumDelay`.
[[nodiscard]] double delay(int attempt, double jitter);

//! A uniform draw from the closed range 0…1: an integer from 0 to 2^53 inclusive, divided by 2^53.
[[nodiscard]] double randomJitter();

} // namespace Quorvel::RealtimeBackoff

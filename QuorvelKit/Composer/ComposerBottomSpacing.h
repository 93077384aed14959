#pragma once

namespace Quorvel {

//! How far the composer reaches down into the window's bottom inset, and when a new measurement
//! replaces the stored one. Lengths in points.
namespace ComposerBottomSpacing {

inline constexpr double maxOverlap = 22.0;
//! The part of the inset that always stays free below the composer.
inline constexpr double keptInset = 16.0;
//! Insets above this are left alone.
inline constexpr double maxInset = 40.0;
//! The smallest change of a measurement that is taken over.
inline constexpr double changeThreshold = 0.5;

//! By how much the composer's bottom padding shrinks (never negative).
[[nodiscard]] double overlap(bool keyboardVisible, double bottomInset);
//! The length to store: the proposal, unless it is not finite or within the threshold of the current.
[[nodiscard]] double settled(double current, double proposed);

} // namespace ComposerBottomSpacing

} // namespace Quorvel

#pragma once

namespace Quorvel {

//! When the composer is short of height, and how many lines its text field shows.
namespace ComposerHeightBudget {

//! Below this height (points) the composer is short of room at ordinary text sizes.
inline constexpr double tightHeight = 300.0;
//! The same at accessibility text sizes.
inline constexpr double accessibilityTightHeight = 420.0;

//! The fewest and the most lines the text field shows.
struct LineLimits {
    int min = 2;
    int max = 6;
    bool operator==(const LineLimits &) const = default;
};

//! An unmeasured (zero) or unusable height is never tight; the threshold itself is not tight.
[[nodiscard]] bool isTight(double availableHeight, bool accessibilityTextSize);
[[nodiscard]] LineLimits lineLimits(bool tight, bool compactVertical, bool accessibilityTextSize, bool largeText);

} // namespace ComposerHeightBudget

} // namespace Quorvel

/*
 * Maps the available height and text size to a range of lines.
 */
#include "QuorvelKit/Composer/ComposerHeightBudget.h"

#include "QuorvelKit/Composer/UsableLength.h"

namespace Quorvel::ComposerHeightBudget {

bool isTight(double availableHeight, bool accessibilityTextSize)
{
    // A height of 350 is tight at accessibility sizes (below 420) but not at ordinary ones (300).
    return isUsableLength(availableHeight)
        && availableHeight < (accessibilityTextSize ? accessibilityTightHeight : tightHeight);
}

LineLimits lineLimits(bool tight, bool compactVertical, bool accessibilityTextSize, bool largeText)
{
    // The first match wins, so tightness overrides every text size.
    if (tight)
        return {.min = 1, .max = 2};
    if (compactVertical || accessibilityTextSize)
        return {.min = 1, .max = 3};
    if (largeText)
        return {.min = 2, .max = 4};
    return {.min = 2, .max = 6};
}

} // namespace Quorvel::ComposerHeightBudget

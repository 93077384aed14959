/*
 * Computes how far the composer may sink into the bottom inset and damps tiny changes of measured
 * lengths.
 */
#include "QuorvelKit/Composer/ComposerBottomSpacing.h"

#include "QuorvelKit/Composer/UsableLength.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::ComposerBottomSpacing {

double overlap(bool keyboardVisible, double bottomInset)
{
    if (keyboardVisible || !isUsableLength(bottomInset) || bottomInset > maxInset)
        return 0.0;
    // An inset of 34 gives 18, 10 gives 0, and 40 gives 22 instead of 24.
    return std::clamp(bottomInset - keptInset, 0.0, maxOverlap);
}

double settled(double current, double proposed)
{
    if (!std::isfinite(proposed) || std::abs(current - proposed) < changeThreshold)
        return current;
    return proposed;
}

} // namespace Quorvel::ComposerBottomSpacing

/*
 * Decides from plain values whether focus should scroll the message list, with no view or clock
 * involved.
 */
#include "QuorvelKit/Composer/ComposerFocusScroll.h"

namespace Quorvel::ComposerFocusScroll {

bool wasNearBottom(bool bottomVisible, std::optional<double> secondsSinceHidden)
{
    if (bottomVisible)
        return true;
    // With a window of 0.8, 0.5 seconds counts as near and exactly 0.8 does not.
    return secondsSinceHidden && *secondsSinceHidden >= 0.0 && *secondsSinceHidden < recentWindow;
}

bool shouldScrollOnFocus(bool replyFocusWindowOpen, bool composerFocused, bool wasNearBottom, bool noConversationLoaded)
{
    return composerFocused && wasNearBottom && !replyFocusWindowOpen && !noConversationLoaded;
}

} // namespace Quorvel::ComposerFocusScroll

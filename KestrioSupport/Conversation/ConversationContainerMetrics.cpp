/*
 * Filters layout measurements so that the stored inset and height follow real moves only, and
 * reports whether either changed.
 */
#include "Conversation/ConversationContainerMetrics.h"

#include "QuorvelKit/Composer/ComposerBottomSpacing.h"

namespace Kestrio {

namespace {

//! Jitter and unusable measurements leave the stored length as it is.
bool replaceWhenMoved(double &stored, double measured)
{
    const double settled = Quorvel::ComposerBottomSpacing::settled(stored, measured);
    if (settled == stored)
        return false;
    stored = settled;
    return true;
}

} // namespace

bool ConversationContainerMetrics::update(double measuredInset, double measuredHeight)
{
    // Both results are taken before the || below; calling inside it would skip the height whenever
    // the inset had changed.
    const bool insetChanged = replaceWhenMoved(bottomInset, measuredInset);
    const bool heightChanged = replaceWhenMoved(availableHeight, measuredHeight <= 0 ? 0 : measuredHeight);
    return insetChanged || heightChanged;
}

} // namespace Kestrio

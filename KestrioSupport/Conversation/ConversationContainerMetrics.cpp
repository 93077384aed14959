#include "Conversation/ConversationContainerMetrics.h"

#include <cmath>

namespace Kestrio {

namespace {

//! Below this a measured change is layout jitter.
constexpr double threshold = 0.5;

bool replaceWhenMoved(double &stored, double measured)
{
    if (!std::isfinite(measured) || std::abs(measured - stored) < threshold)
        return false;
    stored = measured;
    return true;
}

} // namespace

bool ConversationContainerMetrics::update(double measuredInset, double measuredHeight)
{
    const bool insetChanged = replaceWhenMoved(bottomInset, measuredInset);
    const bool heightChanged = replaceWhenMoved(availableHeight, measuredHeight <= 0 ? 0 : measuredHeight);
    return insetChanged || heightChanged;
}

} // namespace Kestrio

#pragma once

namespace Kestrio {

//! The size of the area a conversation screen occupies, as the composer sizes itself by it: the
//! bottom inset and the available height, each replaced only by a finite measurement at least half a
//! point away, so that layout jitter does not relayout the composer.
struct ConversationContainerMetrics {
    double bottomInset = 0;
    double availableHeight = 0;

    //! Takes a new measurement; a height of zero or less counts as zero. True when a value changed.
    bool update(double measuredInset, double measuredHeight);

    bool operator==(const ConversationContainerMetrics &) const = default;
};

} // namespace Kestrio

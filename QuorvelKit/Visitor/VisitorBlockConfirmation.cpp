/*
 * Keeps the menu choice until the agent confirms it: request() stores or clears the action and
 * confirm() hands it out.
 */
#include "QuorvelKit/Visitor/VisitorBlockConfirmation.h"

#include <utility>

namespace Quorvel {

void VisitorBlockConfirmation::request(VisitorModerationPolicy::BlockMenuItem item)
{
    switch (item) {
    case VisitorModerationPolicy::BlockMenuItem::hidden:
        pending.reset();
        return;
    case VisitorModerationPolicy::BlockMenuItem::block:
        pending = VisitorBlockAction::block;
        return;
    case VisitorModerationPolicy::BlockMenuItem::unblock:
        pending = VisitorBlockAction::unblock;
        return;
    }
}

std::optional<VisitorBlockAction> VisitorBlockConfirmation::confirm()
{
    // The exchange empties the slot as it returns the action, so a second confirm() yields none.
    return std::exchange(pending, std::nullopt);
}

} // namespace Quorvel

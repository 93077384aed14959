#pragma once

#include "QuorvelKit/Visitor/VisitorModerationPolicy.h"

#include <optional>

namespace Quorvel {

//! What a confirmed block item does.
enum class VisitorBlockAction { block, unblock };

//! Blocking takes the destructive role in its confirmation; unblocking none.
[[nodiscard]] constexpr bool isDestructive(VisitorBlockAction action)
{
    return action == VisitorBlockAction::block;
}

//! The block or unblock waiting for the agent's confirmation; none while nothing is asked.
struct VisitorBlockConfirmation {
    std::optional<VisitorBlockAction> pending;

    bool operator==(const VisitorBlockConfirmation &) const = default;

    //! The item chosen: `hidden` asks nothing (and drops what was asked).
    void request(VisitorModerationPolicy::BlockMenuItem item);
    void cancel() { pending.reset(); }
    //! The action asked, once; none when nothing was asked.
    [[nodiscard]] std::optional<VisitorBlockAction> confirm();
};

} // namespace Quorvel

/*
 * Decides the block menu item and whether a message may be reported from its arguments alone,
 * keeping no state.
 */
#include "QuorvelKit/Visitor/VisitorModerationPolicy.h"

#include "QuorvelKit/Models/Message.h"

namespace Quorvel::VisitorModerationPolicy {

BlockMenuItem blockMenuItem(std::optional<bool> contactBlocked, std::optional<bool> override)
{
    // Tests presence, not value: an override of false beats a contact flag of true and gives
    // `block`.
    const std::optional<bool> blocked = override ? override : contactBlocked;
    if (!blocked)
        return BlockMenuItem::hidden;
    return *blocked ? BlockMenuItem::unblock : BlockMenuItem::block;
}

bool canReport(const Message &message)
{
    return message.senderType == MessageSenderType::contact && !message.isInternal;
}

} // namespace Quorvel::VisitorModerationPolicy

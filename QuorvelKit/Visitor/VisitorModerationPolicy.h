#pragma once

#include <optional>

namespace Quorvel {

struct Message;

//! The pure rules of moderation: which block item a conversation's menu offers, and which
//! messages may be reported.
namespace VisitorModerationPolicy {

enum class BlockMenuItem { hidden, block, unblock };

//! The override (what the last block or unblock answered) wins over the contact's flag; with
//! neither known there is no item.
[[nodiscard]] BlockMenuItem blockMenuItem(std::optional<bool> contactBlocked, std::optional<bool> override);

//! Only a visitor's public message may be reported; a sender type the kit does not know is no visitor.
[[nodiscard]] bool canReport(const Message &message);

} // namespace VisitorModerationPolicy

} // namespace Quorvel

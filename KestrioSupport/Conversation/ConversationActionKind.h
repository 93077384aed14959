#pragma once

#include <QString>

namespace Kestrio {

//! The one conversation action that may run at a time.
enum class ConversationActionKind { status, assign, resumeAI, ratingCard, block };

//! The action's name as the screen reads it ("status", "assign", "resumeAI", "ratingCard", "block").
[[nodiscard]] QString conversationActionName(ConversationActionKind kind);

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Inbox/ConversationPinError.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! Why the agent cannot pin another conversation, with the server's limit when it named one.
[[nodiscard]] QString pinLimitText(std::optional<int> limit);
//! The text shown for a failed pin or unpin: the limit, the switched-off feature, or the text of
//! the wrapped failure.
[[nodiscard]] QString conversationPinErrorMessage(const Quorvel::ConversationPinError &error);

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Inbox/ConversationTitleError.h"

#include <QString>

namespace Kestrio {

//! Why a title was refused for its length, with the longest title allowed.
[[nodiscard]] QString titleTooLongText(int maximum);
//! The text shown for a failed rename: the length limit (the server's, else the app's own), the
//! switched-off feature, or the text of the wrapped failure.
[[nodiscard]] QString conversationTitleErrorMessage(const Quorvel::ConversationTitleError &error);

} // namespace Kestrio

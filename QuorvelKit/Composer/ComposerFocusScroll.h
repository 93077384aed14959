#pragma once

#include <optional>

namespace Quorvel {

//! Whether focusing the composer scrolls the message list to its end.
namespace ComposerFocusScroll {

//! How long (seconds) after the list's end left the screen it still counts as near.
inline constexpr double recentWindow = 0.8;

//! The end is visible, or was hidden less than the window ago (a negative time counts as not near).
[[nodiscard]] bool wasNearBottom(bool bottomVisible, std::optional<double> secondsSinceHidden);
//! Only a focused composer near the end of a loaded conversation, outside a reply's focus window.
[[nodiscard]] bool shouldScrollOnFocus(bool replyFocusWindowOpen, bool composerFocused, bool wasNearBottom,
                                       bool noConversationLoaded);

} // namespace ComposerFocusScroll

} // namespace Quorvel

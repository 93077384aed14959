#pragma once

#include <QString>

namespace Kestrio {

//! The texts of a message's translation: the menu entry, the toggle under the bubble, the box's
//! heading and the note of a message already in the agent's language. Looked up at each call.
namespace MessageTranslationTexts {

[[nodiscard]] QString translate();
[[nodiscard]] QString hideTranslation();
[[nodiscard]] QString showTranslation();
[[nodiscard]] QString inProgress();
[[nodiscard]] QString retryShort();
[[nodiscard]] QString sameLanguage();

} // namespace MessageTranslationTexts

} // namespace Kestrio

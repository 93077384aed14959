#pragma once

#include "QuorvelKit/Translation/MessageTranslationError.h"

#include <QString>

#include <optional>

namespace Kestrio {

//! The screen-reader labels of a message's voice, file and video attachments and the text of a failed
//! translation. Looked up at each call, so a language switch shows at the next one. A present
//! duration or size picks the longer form, even when it is empty.
namespace MessageStrings {

[[nodiscard]] QString voiceMessageA11y(const QString &fileName, const std::optional<QString> &duration);
[[nodiscard]] QString fileA11y(const QString &fileName, const std::optional<QString> &size);
[[nodiscard]] QString videoA11y(const QString &fileName, const std::optional<QString> &duration);
[[nodiscard]] QString translationError(const Quorvel::MessageTranslationError &error);

} // namespace MessageStrings

} // namespace Kestrio

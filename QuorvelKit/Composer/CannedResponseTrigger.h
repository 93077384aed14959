#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The "/" shortcut typed at the very end of the composer text (the caret plays no part): a "/" at
//! the start or after white space, followed by anything without white space.
namespace CannedResponseTrigger {

//! The text after the active "/", possibly empty; none when no shortcut is being typed.
[[nodiscard]] std::optional<QString> activeQuery(const QString &text);
//! The text before the active "/" followed by the content; the text unchanged without a trigger.
[[nodiscard]] QString replacingTrigger(const QString &text, const QString &content);
//! The content put in: in place of an active trigger, alone in a blank text, else after the text
//! (with one space unless the text ends in white space).
[[nodiscard]] QString inserting(const QString &content, const QString &text);

} // namespace CannedResponseTrigger

} // namespace Quorvel

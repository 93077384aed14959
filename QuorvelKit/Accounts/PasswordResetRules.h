#pragma once

#include <QString>

//! The app's own rule for a new password, checked before anything is sent.
namespace Quorvel::PasswordResetRules {

//! In UTF-16 code units, as the server counts.
inline constexpr qsizetype minimumLength = 8;

[[nodiscard]] bool isAcceptable(const QString &password);

//! "Password must be at least 8 characters.", in the agent's language.
[[nodiscard]] QString tooShortMessage();

} // namespace Quorvel::PasswordResetRules

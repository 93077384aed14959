#pragma once

#include "QuorvelKit/Networking/QuorvelError.h"

#include <QString>

#include <exception>
#include <optional>

namespace Kestrio {

//! The one sentence every screen shows for a failure, and the neutral texts feature screens use for
//! switched-off features. Texts are looked up at each call, so a language switch shows at the next use.
//! The text for any error: a QuorvelError's own text, else the generic one (also for feature errors
//! that wrap a QuorvelError: their screens word those themselves).
[[nodiscard]] QString userFacingMessage(const std::exception &error);
//! The text for the error held by the pointer; the generic text for anything but a std::exception.
[[nodiscard]] QString userFacingMessage(const std::exception_ptr &error);
//! The text of one QuorvelError.
[[nodiscard]] QString userFacingMessage(const Quorvel::QuorvelError &error);

[[nodiscard]] QString featureNotEnabledText();
[[nodiscard]] QString featureUnavailableNowText();
[[nodiscard]] QString aiUnavailableText();
[[nodiscard]] QString genericErrorText();
//! Why nobody can sign in while the stored accounts cannot be read.
[[nodiscard]] QString storedAccountsUnreadableText();

//! Whether the text speaks of plans, prices, billing or trials, which the agent is never shown.
[[nodiscard]] bool containsBillingWording(const QString &text);
//! The text for a bare 403 with the server's message.
[[nodiscard]] QString permissionDeniedMessage(const QString &serverMessage);
//! The neutral text for a server reason code that gates a feature; nothing for any other code.
[[nodiscard]] std::optional<QString> featureGateMessage(const std::optional<QString> &code);
//! A server's wait in seconds as whole seconds, rounded up; nothing for one that is absent, not
//! positive, not finite or too large to count, which every screen words as a wait of unknown length.
[[nodiscard]] std::optional<qint64> wholeSecondsToWait(std::optional<double> seconds);
//! The sentence that says how long to wait, for a wait in seconds.
[[nodiscard]] QString retryWaitText(std::optional<double> seconds);

} // namespace Kestrio

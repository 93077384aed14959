#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace Kestrio {

class AppSession;

//! What every screen does with a failed request, so screens cannot word or route failures apart:
//! a cancellation shows nothing (none); anything else goes to the session's error routing
//! (AppSession::handleAPIError) and gives the user-facing message to show.
[[nodiscard]] std::optional<QString> screenFailureMessage(AppSession &session, const std::exception_ptr &error);

} // namespace Kestrio

/*
 * Turns a failed request into at most one message, checking for cancellation first so that the
 * session never hears of one.
 */
#include "Session/ScreenFailure.h"

#include "QuorvelKit/Async/IsCancellationError.h"
#include "Session/AppSession.h"
#include "Session/UserFacingMessage.h"

namespace Kestrio {

std::optional<QString> screenFailureMessage(AppSession &session, const std::exception_ptr &error)
{
    if (Quorvel::isCancellationError(error))
        return std::nullopt;
    session.handleAPIError(error);
    return userFacingMessage(error);
}

} // namespace Kestrio

/*
 * Turns a conversation request into an endpoint, and other exceptions into the QuorvelError that
 * sendReporting wraps in a feature error's case other.
 */
#include "QuorvelKit/Inbox/ConversationRequest.h"

#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Networking/URLPath.h"

namespace Quorvel {

Endpoint ConversationRequest::endpoint() const
{
    QString path = prefix.toString();
    path += URLPath::segment(id);
    path += suffix;
    return Endpoint{
        .method = method,
        .path = path,
        .query = query,
        .body = body,
        .expectedStatus = expectedStatus,
        .contentType = std::nullopt,
    };
}

QuorvelError asQuorvelError(const std::exception &error)
{
    // Checked first, so that a cancellation is not reported as a transport failure.
    if (isCancellationError(error))
        return QuorvelError::cancelled();
    return QuorvelError(QuorvelError::Transport{URLErrorCode::unknown, QString::fromUtf8(error.what())});
}

} // namespace Quorvel

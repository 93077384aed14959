/*
 * Decides whether a failed message translation is worth another try, asking a wrapped error for
 * its own verdict.
 */
#include "QuorvelKit/Translation/MessageTranslationError.h"

namespace Quorvel {

bool isRetryable(const MessageTranslationError &error)
{
    using E = MessageTranslationError;
    if (const auto *other = error.as<E::Other>())
        return other->error.isRetryable();
    return error.as<E::RateLimited>() || error.as<E::UpstreamFailed>();
}

} // namespace Quorvel

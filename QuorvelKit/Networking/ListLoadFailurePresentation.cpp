/*
 * Picks how a failed load is shown; cancellation is tested first, so a cancelled load stays silent
 * even when the list is empty.
 */
#include "QuorvelKit/Networking/ListLoadFailurePresentation.h"

#include "QuorvelKit/Async/IsCancellationError.h"

namespace Quorvel {

ListLoadFailurePresentation classifyListLoadFailure(const std::exception_ptr &error, bool hasContent)
{
    if (isCancellationError(error))
        return ListLoadFailurePresentation::silent;
    return hasContent ? ListLoadFailurePresentation::banner : ListLoadFailurePresentation::emptyState;
}

} // namespace Quorvel

/*
 * Decides whether an exception stands for a cancellation: a CancellationError always does, while a
 * QuorvelError, thrown directly or wrapped by another error, is asked itself. The exception_ptr
 * overload rethrows to reach the object and passes it to the other.
 */
#include "Networking/IsCancellationError.h"

#include "Async/CancellationError.h"
#include "Networking/WrapsQuorvelError.h"

namespace Quorvel {

bool isCancellationError(const std::exception &error)
{
    if (dynamic_cast<const CancellationError *>(&error))
        return true;
    if (const auto *kitError = dynamic_cast<const QuorvelError *>(&error))
        return kitError->isCancellation();
    if (const auto *featureError = dynamic_cast<const WrapsQuorvelError *>(&error)) {
        const std::optional<QuorvelError> wrapped = featureError->wrappedError();
        return wrapped && wrapped->isCancellation();
    }
    return false;
}

bool isCancellationError(const std::exception_ptr &error)
{
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &thrown) {
        return isCancellationError(thrown);
    } catch (...) {
        return false;
    }
}

} // namespace Quorvel

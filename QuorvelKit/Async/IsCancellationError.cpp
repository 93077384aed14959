/*
 * Tells cancellations from real failures, first by the exception's type, then by what it reports
 * of itself; the pointer form rethrows to reach the exception and asks the reference form.
 */
#include "QuorvelKit/Async/IsCancellationError.h"

#include "QuorvelKit/Async/CancellationError.h"
#include "QuorvelKit/Async/ReportsCancellation.h"

namespace Quorvel {

bool isCancellationError(const std::exception &error)
{
    if (dynamic_cast<const CancellationError *>(&error))
        return true;
    if (const auto *reporting = dynamic_cast<const ReportsCancellation *>(&error))
        return reporting->isCancellation();
    return false;
}

bool isCancellationError(const std::exception_ptr &error)
{
    // Rethrowing a null pointer is undefined behaviour.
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

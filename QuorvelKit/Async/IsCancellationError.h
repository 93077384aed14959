#pragma once

#include <exception>

namespace Quorvel {

//! True for the kit's own CancellationError and for an error that reports itself a cancellation
//! (ReportsCancellation: a QuorvelError that is a cancelled transport failure, a feature error that
//! wraps one). A failure it accepts is never shown.
[[nodiscard]] bool isCancellationError(const std::exception &error);
[[nodiscard]] bool isCancellationError(const std::exception_ptr &error);

} // namespace Quorvel

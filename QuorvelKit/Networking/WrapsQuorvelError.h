#pragma once

#include "QuorvelKit/Async/ReportsCancellation.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <exception>
#include <optional>

namespace Quorvel {

//! The base of feature errors that refine the kit's errors and keep the underlying QuorvelError
//! in their case `other`; generic code (the cancellation check, user texts) reaches it here.
class WrapsQuorvelError : public std::exception, public ReportsCancellation {
public:
    //! The `other` case shared by every feature error: a failure the feature does not refine.
    struct Other {
        QuorvelError error;
        bool operator==(const Other &) const = default;
    };

    //! The QuorvelError the error carries; none for every case but `other`.
    [[nodiscard]] virtual std::optional<QuorvelError> wrappedError() const = 0;

    //! True when the wrapped QuorvelError is a cancellation.
    [[nodiscard]] bool isCancellation() const override
    {
        const std::optional<QuorvelError> wrapped = wrappedError();
        return wrapped && wrapped->isCancellation();
    }
};

} // namespace Quorvel

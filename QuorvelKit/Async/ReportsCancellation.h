#pragma once

namespace Quorvel {

//! Implemented by errors of higher layers that may stand for a cancellation, so that the
//! cancellation check, which lives below them, recognises them without knowing their types.
class ReportsCancellation {
public:
    virtual ~ReportsCancellation() = default;

    //! True when the error is a cancellation, never shown to the agent.
    [[nodiscard]] virtual bool isCancellation() const = 0;
};

} // namespace Quorvel

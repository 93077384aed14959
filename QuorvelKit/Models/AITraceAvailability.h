#pragma once

#include "QuorvelKit/Models/AIReplyTrace.h"

#include <optional>

namespace Quorvel {

//! Whether a message's AI trace can be shown: it carries one, there is none to show, or it is an
//! AI reply that came without its metadata, whose trace must be looked up.
struct AITraceAvailability {
    enum class Kind { available, none, needsFetch };

    Kind kind = Kind::none;
    //! For `available` only.
    std::optional<AIReplyTrace> trace{};

    bool operator==(const AITraceAvailability &) const = default;
};

} // namespace Quorvel

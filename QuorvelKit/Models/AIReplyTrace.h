#pragma once

#include "QuorvelKit/Networking/JSONValue.h"

#include <QJsonValue>

#include <optional>

namespace Quorvel {

//! The trace of how the AI produced one reply, as a message's metadata carries it. For now it keeps
//! the trace object exactly as received; the typed fields and their lenient rules come with the AI
//! reply insight features, which will read them from `raw`.
struct AIReplyTrace {
    //! The colour class of what the AI did with a message, shared by the trace and the skip notice.
    enum class Tone { neutral, good, attention, danger };

    //! The "aiTrace" object as received.
    JSONValue raw;

    bool operator==(const AIReplyTrace &) const = default;

    struct LenientBox;
};

//! The lenient reader's box: any JSON value reads, none fails; `trace` is none when the value
//! is not a trace (for now: not an object).
struct AIReplyTrace::LenientBox {
    std::optional<AIReplyTrace> trace;

    [[nodiscard]] static LenientBox read(const QJsonValue &value);
};

} // namespace Quorvel

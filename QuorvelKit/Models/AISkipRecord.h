#pragma once

#include "QuorvelKit/Networking/JSONValue.h"

#include <QJsonValue>

#include <optional>

namespace Quorvel {

//! Why the AI did not answer a message, as a message's metadata carries it. For now it keeps the
//! record object exactly as received; the typed fields and their rules come with the AI reply
//! insight features, which will read them from `raw`.
struct AISkipRecord {
    //! The "aiSkipped" object as received.
    JSONValue raw;

    bool operator==(const AISkipRecord &) const = default;

    struct LenientBox;
};

//! The lenient reader's box: any JSON value reads, none fails; `record` is none when the value
//! is not a skip record (for now: not an object).
struct AISkipRecord::LenientBox {
    std::optional<AISkipRecord> record;

    [[nodiscard]] static LenientBox read(const QJsonValue &value);
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The server's answer to pinning or unpinning a conversation: the state it now holds for the agent.
struct ConversationPinResult {
    QString id;
    bool pinned = false;
    //! How many conversations the agent has pinned after the change.
    std::optional<qint64> pinnedCount;

    bool operator==(const ConversationPinResult &) const = default;

    [[nodiscard]] static ConversationPinResult fromJson(const JSONReader &reader);
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Quorvel {

//! The server's answer to setting or clearing a conversation's title; no title means it is cleared.
struct ConversationTitleResult {
    QString id;
    std::optional<QString> title;
    //! The name of the agent who set the title.
    std::optional<QString> titleSetByName;
    std::optional<QDateTime> titleSetAt;

    bool operator==(const ConversationTitleResult &) const = default;

    [[nodiscard]] static ConversationTitleResult fromJson(const JSONReader &reader);
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QString>

namespace Quorvel {

//! The server's answer to deleting a message: the conversation the message belonged to.
struct MessageDeleteResult {
    bool ok = false;
    QString conversationId;

    bool operator==(const MessageDeleteResult &) const = default;

    [[nodiscard]] static MessageDeleteResult fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

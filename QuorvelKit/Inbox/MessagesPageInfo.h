#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>

namespace Quorvel {

//! The page information of a messages window: whether still older messages exist. Anything but a
//! JSON true reads as "no more", so an odd server never makes the client page forever.
struct MessagesPageInfo {
    bool hasMore = false;

    bool operator==(const MessagesPageInfo &) const = default;

    [[nodiscard]] static MessagesPageInfo fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

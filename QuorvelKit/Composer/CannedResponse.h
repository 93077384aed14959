#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One quick reply stored on the server: a text the agent puts into a reply, found by its
//! shortcut (typed after "/"), its title or its content.
struct CannedResponse {
    QString id;
    //! As the server sends it; no "/" added or removed.
    QString shortcut;
    QString title;
    QString content;
    int usageCount = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const CannedResponse &) const = default;

    //! "id" and "content" are required; every other member falls back (empty, 0, none) when it is
    //! missing, null or unreadable.
    [[nodiscard]] static CannedResponse fromJson(const JSONReader &reader);
    //! All members; dates only when present.
    [[nodiscard]] QJsonObject toJson() const;

    //! The list answer's "data" array, in order; an element that cannot be read is left out.
    //! Throws DecodingError when "data" is missing or not an array.
    [[nodiscard]] static QList<CannedResponse> listFromJson(const JSONReader &reader);
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/Visitor.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One earlier conversation of a visitor, as the visitor profile lists it.
struct VisitorHistoryItem {
    QString id;
    ConversationStatus status{QString()};
    std::optional<QDateTime> lastMessageAt;
    std::optional<QString> lastMessagePreview;
    QDateTime createdAt;

    bool operator==(const VisitorHistoryItem &) const = default;

    [[nodiscard]] static VisitorHistoryItem fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The body of the visitor-profile request: the visitor and their earlier conversations.
struct VisitorProfileResponse {
    Visitor visitor;
    //! Required; may be empty.
    QList<VisitorHistoryItem> history;

    bool operator==(const VisitorProfileResponse &) const = default;

    [[nodiscard]] static VisitorProfileResponse fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/ConversationPriority.h"
#include "QuorvelKit/Models/ConversationRating.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One conversation with a window of its messages; identified by `id`. A message that fails fails
//! the whole detail. Only `title` changes after construction.
struct ConversationDetail {
    QString id;
    ConversationStatus status{QString()};
    ConversationPriority priority{QString()};
    bool aiHandling = false;
    qint64 unreadCount = 0;
    QList<QString> tags;
    //! None when unassigned.
    std::optional<QString> assignedAgentId;
    QDateTime createdAt;
    Contact contact;
    //! In server order.
    QList<Message> messages;
    //! Whether older messages exist beyond the window.
    bool hasMoreMessages = false;
    std::optional<ConversationRating> rating;
    std::optional<QString> title;

    bool operator==(const ConversationDetail &) const = default;

    [[nodiscard]] static ConversationDetail fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

//! The body of the conversation detail request: {"conversation": …}.
struct ConversationDetailResponse {
    ConversationDetail conversation;

    bool operator==(const ConversationDetailResponse &) const = default;

    [[nodiscard]] static ConversationDetailResponse fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

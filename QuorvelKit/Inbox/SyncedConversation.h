/*
 * Holds the plain values of one changed conversation, with conversion from and to JSON and
 * comparison by value.
 */
#pragma once

#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Models/ConversationPriority.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Networking/JSONReader.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

//! One conversation that changed since the cursor of an inbox sync.
struct SyncedConversation {
    QString id;
    // Status and priority get explicit initialisers, so the struct can be created without naming
    // either.
    ConversationStatus status{QString()};
    ConversationPriority priority{QString()};
    bool aiHandling = false;
    std::optional<QString> assignedAgentId;
    std::optional<QDateTime> lastMessageAt;
    std::optional<QString> lastMessagePreview;
    qint64 unreadCount = 0;
    QList<QString> tags;
    QDateTime updatedAt;
    Contact contact;

    // Compares each field, so a change in unreadCount or updatedAt alone makes two values differ.
    bool operator==(const SyncedConversation &) const = default;

    [[nodiscard]] static SyncedConversation fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

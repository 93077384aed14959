#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Quorvel {

//! The payload of the realtime event "conversation:read": the visitor read outgoing messages.
struct ConversationReadData {
    QString conversationId;
    //! In the order sent; may be empty.
    QStringList messageIds;
    QDateTime readAt;

    bool operator==(const ConversationReadData &) const = default;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/MessageReceiptState.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace Quorvel {

struct ConversationReadData;

//! When the visitor read each outgoing message, from read events, synced and loaded messages. The
//! first read time wins: a later report never moves a receipt forward, an earlier one replaces it.
class ReadReceiptStore {
public:
    struct LatestReceipt {
        Message message;
        MessageReceiptState state;
        bool operator==(const LatestReceipt &) const = default;
    };

    [[nodiscard]] const QHash<QString, QDateTime> &readAt() const { return m_readAt; }

    void applyRead(const ConversationReadData &read);
    //! Records the read time of every message that carries one; outgoing or not is not checked.
    void record(const QList<Message> &messages);

    [[nodiscard]] std::optional<QDateTime> readTime(const QString &messageId) const;
    //! Not an internal note, and sent by an agent or the AI.
    [[nodiscard]] static bool isOutgoing(const Message &message);
    //! None for a message that is not outgoing; the recorded time before the message's own.
    [[nodiscard]] std::optional<MessageReceiptState> receiptState(const Message &message) const;
    //! The outgoing message nearest the end of the list, with its state.
    [[nodiscard]] std::optional<LatestReceipt> latestOutgoingReceipt(const QList<Message> &messages) const;

    bool operator==(const ReadReceiptStore &) const = default;

private:
    void recordEarliest(const QString &messageId, const QDateTime &at);

    QHash<QString, QDateTime> m_readAt;
};

} // namespace Quorvel

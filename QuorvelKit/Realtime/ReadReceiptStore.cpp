/*
 * Collects read times by message id from read events and message lists, all through one function
 * that keeps the earliest. Receipts are worked out on request from these times and the message
 * itself, so a message never recorded can still show as read. Nothing here removes an entry.
 */
#include "QuorvelKit/Realtime/ReadReceiptStore.h"

#include "QuorvelKit/Realtime/ConversationReadData.h"

namespace Quorvel {

void ReadReceiptStore::applyRead(const ConversationReadData &read)
{
    for (const QString &id : read.messageIds)
        recordEarliest(id, read.readAt);
}

void ReadReceiptStore::record(const QList<Message> &messages)
{
    for (const Message &message : messages) {
        if (message.readAt)
            recordEarliest(message.id, *message.readAt);
    }
}

std::optional<QDateTime> ReadReceiptStore::readTime(const QString &messageId) const
{
    const auto found = m_readAt.constFind(messageId);
    if (found == m_readAt.constEnd())
        return std::nullopt;
    return *found;
}

bool ReadReceiptStore::isOutgoing(const Message &message)
{
    if (message.isInternal)
        return false;
    // A sender type this client does not know gives no case, so its message gets no receipt.
    const std::optional<MessageSenderType::Known> sender = message.senderType.known();
    if (!sender)
        return false;
    switch (*sender) {
    case MessageSenderType::agent:
    case MessageSenderType::ai:
        return true;
    case MessageSenderType::contact:
    case MessageSenderType::system:
        return false;
    }
    return false;
}

std::optional<MessageReceiptState> ReadReceiptStore::receiptState(const Message &message) const
{
    if (!isOutgoing(message))
        return std::nullopt;
    const std::optional<QDateTime> at = readTime(message.id);
    // With neither time present the state is delivered.
    return MessageReceiptState{at ? at : message.readAt};
}

std::optional<ReadReceiptStore::LatestReceipt>
ReadReceiptStore::latestOutgoingReceipt(const QList<Message> &messages) const
{
    // Walks back from the end and skips messages without a receipt; the one found may be merely
    // delivered even when an earlier one was read.
    for (auto message = messages.crbegin(); message != messages.crend(); ++message) {
        if (const std::optional<MessageReceiptState> state = receiptState(*message))
            return LatestReceipt{*message, *state};
    }
    return std::nullopt;
}

// Makes the order of reports irrelevant: 10:05 then 10:02 leaves 10:02, and a later 10:09 changes
// nothing.
void ReadReceiptStore::recordEarliest(const QString &messageId, const QDateTime &at)
{
    const auto found = m_readAt.find(messageId);
    if (found == m_readAt.end())
        m_readAt.insert(messageId, at);
    else if (at < *found)
        *found = at;
}

} // namespace Quorvel

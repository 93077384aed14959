/*
 * Settles whether a reply whose request broke off was posted after all. mayHaveReachedServer picks
 * out the failures that leave this open. copiesIn collects the ids of look-alike messages, and
 * arrivedIn accepts a match only when its id is not in earlierCopies, so an older identical
 * message does not pass for the reply.
 */
#include "Conversation/UnconfirmedReply.h"

#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Networking/QuorvelError.h"

#include <algorithm>

namespace Kestrio {

bool UnconfirmedReply::mayHaveReachedServer(const std::exception_ptr &error)
{
    const std::optional<Quorvel::QuorvelError> quorvelError = Quorvel::errorAs<Quorvel::QuorvelError>(error);
    const auto *transport = quorvelError ? quorvelError->as<Quorvel::QuorvelError::Transport>() : nullptr;
    return transport
        && (transport->code == Quorvel::URLErrorCode::networkConnectionLost
            || transport->code == Quorvel::URLErrorCode::timedOut);
}

bool UnconfirmedReply::matches(const Quorvel::Message &message) const
{
    // A live message may leave its quote out.
    const bool quoteFits = !message.quotedMessage || message.quotedMessage->id == quotedMessageId;
    // Only the message's text is trimmed, so content must already be trimmed to match. Missing
    // text equals empty text on both sides, which lets a reply made only of attachments match.
    return message.senderType == Quorvel::MessageSenderType::agent && message.isInternal == isInternal
        && message.content.value_or(QString()).trimmed() == content.value_or(QString())
        && message.attachments.size() == attachments.size() && quoteFits;
}

QSet<QString> UnconfirmedReply::copiesIn(const QList<Quorvel::Message> &messages) const
{
    QSet<QString> ids;
    for (const Quorvel::Message &message : messages) {
        if (matches(message))
            ids.insert(message.id);
    }
    return ids;
}

bool UnconfirmedReply::arrivedIn(const QList<Quorvel::Message> &messages) const
{
    // The reply is among the newest: look from the end.
    return std::any_of(messages.crbegin(), messages.crend(), [this](const Quorvel::Message &message) {
        return !earlierCopies.contains(message.id) && matches(message);
    });
}

} // namespace Kestrio

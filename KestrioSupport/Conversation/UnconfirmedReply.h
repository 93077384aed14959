#pragma once

#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/Message.h"

#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>

namespace Kestrio {

//! A reply that went out but whose answer never came back: the connection dropped or timed out
//! once the request was under way, so the server may have stored it. Sending it again on the
//! agent's behalf could post it twice; the reply showing up in the conversation, live or with a
//! reload, settles it instead.
struct UnconfirmedReply {
    QString conversationId;
    //! The composer's draft as it went out (what to take back from it), and what was posted.
    QString sentDraft;
    std::optional<QString> content;
    bool isInternal = false;
    QList<Quorvel::Attachment> attachments;
    std::optional<QString> quotedMessageId;
    //! Messages with the same text that were in the conversation before it went out: not the reply.
    QSet<QString> earlierCopies;

    //! True for the failures that leave it open whether the server has the request: the
    //! connection lost, or no answer in time.
    [[nodiscard]] static bool mayHaveReachedServer(const std::exception_ptr &error);

    //! The agent's message with the reply's text, kind, quote and number of attachments.
    [[nodiscard]] bool matches(const Quorvel::Message &message) const;
    //! The ids of the messages that match.
    [[nodiscard]] QSet<QString> copiesIn(const QList<Quorvel::Message> &messages) const;
    //! True when `messages` hold a matching message that was not there before it went out.
    [[nodiscard]] bool arrivedIn(const QList<Quorvel::Message> &messages) const;
};

} // namespace Kestrio

#pragma once

#include "AIInsight/AITraceTarget.h"
#include "Messages/MessageAISkipPiece.h"
#include "Messages/MessageAttachmentPiece.h"
#include "Messages/MessageOriginBadgePiece.h"
#include "Messages/MessageQuotePiece.h"
#include "Messages/MessageRowKind.h"
#include "Messages/MessageTextPiece.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/MessageReceiptState.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! What one message row draws, ready to bind: its kind (which picks the row's delegate), side, its
//! pieces (system line, text, quote, attachments), meta line, read mark and menu head. Texts are
//! built when the value is made.
class MessageRowContent {
    Q_GADGET
    QML_VALUE_TYPE(messageRowContent)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(Kestrio::MessageRowKind::Kind kind MEMBER kind CONSTANT)
    Q_PROPERTY(bool isOutgoing MEMBER isOutgoing CONSTANT)
    Q_PROPERTY(bool isInternal MEMBER isInternal CONSTANT)
    Q_PROPERTY(QString systemLineText MEMBER systemLineText CONSTANT)
    Q_PROPERTY(QString systemLineStars MEMBER systemLineStars CONSTANT)
    Q_PROPERTY(QString systemLineFullText MEMBER systemLineFullText CONSTANT)
    Q_PROPERTY(bool hasText READ hasText CONSTANT)
    Q_PROPERTY(Kestrio::MessageTextPiece text READ textPiece CONSTANT)
    Q_PROPERTY(bool hasQuote READ hasQuote CONSTANT)
    Q_PROPERTY(Kestrio::MessageQuotePiece quote READ quotePiece CONSTANT)
    Q_PROPERTY(QVariantList attachments READ attachmentList CONSTANT)
    Q_PROPERTY(bool canReport MEMBER canReport CONSTANT)
    Q_PROPERTY(bool hasOriginBadge READ hasOriginBadge CONSTANT)
    Q_PROPERTY(Kestrio::MessageOriginBadgePiece originBadge READ originBadgePiece CONSTANT)
    Q_PROPERTY(bool hasAISkip READ hasAISkip CONSTANT)
    Q_PROPERTY(Kestrio::MessageAISkipPiece aiSkip READ aiSkipPiece CONSTANT)
    Q_PROPERTY(QString metaTimeText MEMBER metaTimeText CONSTANT)
    Q_PROPERTY(bool metaTimeTicks MEMBER metaTimeTicks CONSTANT)
    Q_PROPERTY(QString metaTimeAccessibleText MEMBER metaTimeAccessibleText CONSTANT)
    Q_PROPERTY(bool hasReceipt MEMBER hasReceipt CONSTANT)
    Q_PROPERTY(bool isRead MEMBER isRead CONSTANT)
    Q_PROPERTY(QString receiptLabel MEMBER receiptLabel CONSTANT)
    Q_PROPERTY(QString receiptAccessibleValue MEMBER receiptAccessibleValue CONSTANT)
    Q_PROPERTY(QString menuHeader MEMBER menuHeader CONSTANT)
    Q_PROPERTY(bool hasAITrace READ hasAITrace CONSTANT)
    Q_PROPERTY(Kestrio::AITraceTarget aiTrace READ aiTraceTarget CONSTANT)

public:
    QString id;
    MessageRowKind::Kind kind = MessageRowKind::Unknown;
    //! Sent by an agent, the AI or the system; everything else, unknown senders too, is incoming.
    bool isOutgoing = false;
    bool isInternal = false;
    //! The line of a system event; empty for any other kind.
    QString systemLineText;
    //! Empty when the line has no stars.
    QString systemLineStars;
    //! The line as one sentence for screen readers: the text, then the stars after a space.
    QString systemLineFullText;
    //! Copying is offered only for a message with text.
    std::optional<MessageTextPiece> text;
    std::optional<MessageQuotePiece> quote;
    QList<MessageAttachmentPiece> attachments;
    //! A visitor's public message, the only kind that can be reported.
    bool canReport = false;
    //! Who or what wrote a public agent or AI message; none for every other message.
    std::optional<MessageOriginBadgePiece> originBadge;
    //! Why the AI left a visitor's message to a rule; none for every other message.
    std::optional<MessageAISkipPiece> aiSkip;
    QDateTime createdAt;
    //! The role before the time; none under an agent or AI reply, whose badge says who wrote it.
    std::optional<QString> metaTimePrefix;
    //! The time text when the row was made.
    QString metaTimeText;
    //! The time text was less than a week old when the row was made, so it changes by the minute.
    bool metaTimeTicks = false;
    QString metaTimeAccessibleText;
    //! An outgoing public message has a delivered or read mark.
    bool hasReceipt = false;
    bool isRead = false;
    QString receiptLabel;
    QString receiptAccessibleValue;
    QString menuHeader;
    //! An AI reply whose trace it carries or may be looked up; none for every other message.
    std::optional<AITraceTarget> aiTrace;
    //! Whether the message may be quoted in a public reply, and in an internal note.
    bool quotableInReply = false;
    bool quotableInNote = false;

    [[nodiscard]] bool isSystemLine() const { return kind == MessageRowKind::SystemLine; }
    [[nodiscard]] bool hasText() const { return text.has_value(); }
    [[nodiscard]] MessageTextPiece textPiece() const { return text.value_or(MessageTextPiece()); }
    [[nodiscard]] bool hasQuote() const { return quote.has_value(); }
    [[nodiscard]] MessageQuotePiece quotePiece() const { return quote.value_or(MessageQuotePiece()); }
    [[nodiscard]] bool hasOriginBadge() const { return originBadge.has_value(); }
    [[nodiscard]] MessageOriginBadgePiece originBadgePiece() const
    {
        return originBadge.value_or(MessageOriginBadgePiece());
    }
    [[nodiscard]] bool hasAISkip() const { return aiSkip.has_value(); }
    [[nodiscard]] MessageAISkipPiece aiSkipPiece() const { return aiSkip.value_or(MessageAISkipPiece()); }
    [[nodiscard]] bool hasAITrace() const { return aiTrace.has_value(); }
    [[nodiscard]] AITraceTarget aiTraceTarget() const { return aiTrace.value_or(AITraceTarget()); }
    //! The time text as of `now`, for the shared minute tick.
    Q_INVOKABLE [[nodiscard]] QString metaTimeTextAt(const QDateTime &now) const;
    //! Whether "Reply" quotes the message into the reply being written.
    Q_INVOKABLE [[nodiscard]] bool canBeQuoted(bool replyIsInternal) const;
    //! The attachments as QML lists them.
    [[nodiscard]] QVariantList attachmentList() const;

    //! The row of a message with the receipt the list knows for it, its age measured at `now`.
    [[nodiscard]] static MessageRowContent of(const Quorvel::Message &message,
                                              const std::optional<Quorvel::MessageReceiptState> &receipt,
                                              const QDateTime &now = QDateTime::currentDateTimeUtc());
    //! The row a message takes.
    [[nodiscard]] static MessageRowKind::Kind kindOf(const Quorvel::Message &message);
    //! The one side test for bubbles, colours and the meta line.
    [[nodiscard]] static bool isOutgoingMessage(const Quorvel::Message &message);
};

} // namespace Kestrio

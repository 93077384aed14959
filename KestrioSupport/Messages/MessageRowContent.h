#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/MessageReceiptState.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! What one message row draws, ready to bind: its form (system line or bubble), side, text, quote,
//! attachments, meta line, read mark and menu head. Texts are built when the value is made.
class MessageRowContent {
    Q_GADGET
    QML_VALUE_TYPE(messageRowContent)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool isOutgoing MEMBER isOutgoing CONSTANT)
    Q_PROPERTY(bool isInternal MEMBER isInternal CONSTANT)
    Q_PROPERTY(bool isSystemLine MEMBER isSystemLine CONSTANT)
    Q_PROPERTY(QString systemLineText MEMBER systemLineText CONSTANT)
    Q_PROPERTY(QString systemLineStars MEMBER systemLineStars CONSTANT)
    Q_PROPERTY(QString systemLineFullText MEMBER systemLineFullText CONSTANT)
    Q_PROPERTY(bool hasText MEMBER hasText CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isRightToLeft MEMBER isRightToLeft CONSTANT)
    Q_PROPERTY(bool hasQuote MEMBER hasQuote CONSTANT)
    Q_PROPERTY(QString quoteText MEMBER quoteText CONSTANT)
    Q_PROPERTY(QVariantList attachments MEMBER attachments CONSTANT)
    Q_PROPERTY(bool canReport MEMBER canReport CONSTANT)
    Q_PROPERTY(QString metaTimeText MEMBER metaTimeText CONSTANT)
    Q_PROPERTY(QString metaTimeAccessibleText MEMBER metaTimeAccessibleText CONSTANT)
    Q_PROPERTY(bool hasReceipt MEMBER hasReceipt CONSTANT)
    Q_PROPERTY(bool isRead MEMBER isRead CONSTANT)
    Q_PROPERTY(QString receiptLabel MEMBER receiptLabel CONSTANT)
    Q_PROPERTY(QString receiptAccessibleValue MEMBER receiptAccessibleValue CONSTANT)
    Q_PROPERTY(QString menuHeader MEMBER menuHeader CONSTANT)

public:
    QString id;
    //! Sent by an agent, the AI or the system; everything else, unknown senders too, is incoming.
    bool isOutgoing = false;
    bool isInternal = false;
    //! A system event, drawn as a centred line instead of a bubble.
    bool isSystemLine = false;
    QString systemLineText;
    //! Empty when the line has no stars.
    QString systemLineStars;
    //! The line as one sentence for screen readers: the text, then the stars after a space.
    QString systemLineFullText;
    //! The trimmed text of a message that is no system event; copying is offered only then.
    bool hasText = false;
    QString text;
    bool isRightToLeft = false;
    bool hasQuote = false;
    //! One line of the quoted text, or the word for a quote without text.
    QString quoteText;
    //! One map per attachment in order: "name", "kind" (image, video, audio, file) and "accessibleName".
    QVariantList attachments;
    //! A visitor's public message, the only kind that can be reported.
    bool canReport = false;
    QString metaTimeText;
    QString metaTimeAccessibleText;
    //! An outgoing public message has a delivered or read mark.
    bool hasReceipt = false;
    bool isRead = false;
    QString receiptLabel;
    QString receiptAccessibleValue;
    QString menuHeader;

    //! The row of a message with the receipt the list knows for it, its age measured at `now`.
    [[nodiscard]] static MessageRowContent of(const Quorvel::Message &message,
                                              const std::optional<Quorvel::MessageReceiptState> &receipt,
                                              const QDateTime &now = QDateTime::currentDateTimeUtc());
    //! The one side test for bubbles, colours and the meta line.
    [[nodiscard]] static bool isOutgoingMessage(const Quorvel::Message &message);
};

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Models/Attachment.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/MessageReceiptState.h"
#include "QuorvelKit/Visitor/MessageReportReason.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace Kestrio {

//! The words of one message row: its read mark, the head of its menu, the role before its time, its
//! report reasons and the labels of its quote and attachments. Looked up at each call.
namespace MessageRowTexts {

//! "Read" or "Delivered".
[[nodiscard]] QString receiptLabel(const Quorvel::MessageReceiptState &state);
//! What a screen reader reads after the mark's word: the read time, else the send time, else nothing.
[[nodiscard]] QString receiptAccessibleValue(const Quorvel::MessageReceiptState &state,
                                             const std::optional<QDateTime> &sentAt,
                                             const QTimeZone &timeZone = QTimeZone::systemTimeZone());
//! The send time, and for a read message " · ", the read word and the read time.
[[nodiscard]] QString menuHeader(const QDateTime &createdAt, const std::optional<Quorvel::MessageReceiptState> &receipt,
                                 const QTimeZone &timeZone = QTimeZone::systemTimeZone());
//! The role put before the time under a message: none for an agent or AI reply's origin.
[[nodiscard]] std::optional<QString> timePrefix(const Quorvel::Message &message);
//! The prefix, " · " and the short age of the message; the age alone without a prefix.
[[nodiscard]] QString metaTimeText(const Quorvel::Message &message, const QDateTime &now,
                                   const QTimeZone &timeZone = QTimeZone::systemTimeZone());
//! The prefix, ", " and the full date and time; the date and time alone without a prefix.
[[nodiscard]] QString metaTimeAccessibleText(const Quorvel::Message &message,
                                             const QTimeZone &timeZone = QTimeZone::systemTimeZone());
[[nodiscard]] QString reportReasonLabel(Quorvel::MessageReportReason reason);
//! The quote's line for a quoted message without text.
[[nodiscard]] QString quoteWithoutText();
//! What a screen reader reads for an attachment, by the kind the app shows it as.
[[nodiscard]] QString attachmentAccessibleName(const Quorvel::Attachment &attachment);

} // namespace MessageRowTexts

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Models/MessageMetaLine.h"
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
//! "System", before the time under a system message and on its origin badge.
[[nodiscard]] QString systemSender();
//! The role put before the time under a message: none for an agent or AI reply's origin.
[[nodiscard]] std::optional<QString> timePrefix(const Quorvel::MessageMetaLine &line);
//! The prefix, " · " and the short age of the message at `now`; the age alone without a prefix.
[[nodiscard]] QString metaTimeText(const std::optional<QString> &prefix, const QDateTime &createdAt,
                                   const QDateTime &now, const QTimeZone &timeZone = QTimeZone::systemTimeZone());
//! The prefix, ", " and the full date and time; the date and time alone without a prefix.
[[nodiscard]] QString metaTimeAccessibleText(const std::optional<QString> &prefix, const QDateTime &createdAt,
                                             const QTimeZone &timeZone = QTimeZone::systemTimeZone());
[[nodiscard]] QString reportReasonLabel(Quorvel::MessageReportReason reason);
//! The quote's line for a quoted message without text.
[[nodiscard]] QString quoteWithoutText();

} // namespace MessageRowTexts

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Localization/AppLocale.h"
#include "QuorvelKit/Models/ConversationStatus.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/SavedMessages/SavedMessageStatus.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace Kestrio {

//! The texts many screens show in the same words: status labels, the line of a system event and
//! timestamps. Looked up at each call, so a language switch shows at the next rendering.
namespace DisplayTexts {

//! The label of a conversation status; a status this app does not know shows its raw value.
[[nodiscard]] QString conversationStatusLabel(const Quorvel::ConversationStatus &status);

//! The label of a flagged message's status; a status this app does not know shows its raw value.
[[nodiscard]] QString savedMessageStatusLabel(const Quorvel::SavedMessageStatus &status);

//! The one-line text of a system-event message; nothing for any other message.
[[nodiscard]] std::optional<QString> systemEventText(const Quorvel::Message &message);

//! A word the server sent that this app has no text for ("BOT", "HELP_DESK"), readable: an
//! upper-case identifier becomes a capitalised word ("Bot", "Help desk"); anything else stays.
[[nodiscard]] QString serverWordText(const QString &raw);

//! The name of a visitor who gave neither name nor e-mail address.
[[nodiscard]] QString anonymousVisitorText();

//! The day before today, as lists and day dividers name it.
[[nodiscard]] QString yesterdayText();
//! A short stamp for lists: the time today, "Yesterday", the month and day this year, else the date.
[[nodiscard]] QString relativeTimestampText(const std::optional<QDateTime> &date,
                                            const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                            const QTimeZone &timeZone = QTimeZone::systemTimeZone());
//! The date and time in the app locale's order.
[[nodiscard]] QString absoluteTimestampText(const QDateTime &date,
                                            const QTimeZone &timeZone = QTimeZone::systemTimeZone());

} // namespace DisplayTexts

} // namespace Kestrio

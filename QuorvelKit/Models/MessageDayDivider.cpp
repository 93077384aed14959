/*
 * Works on calendar days, not elapsed hours: each moment is converted to the given time zone
 * before its date is taken.
 */
#include "QuorvelKit/Models/MessageDayDivider.h"

#include "QuorvelKit/Models/Message.h"

#include <optional>

namespace Quorvel {

QSet<QString> MessageDayDivider::dayStartIds(const QList<Message> &messages, const QTimeZone &timeZone)
{
    QSet<QString> ids;
    std::optional<QDate> previousDay;
    for (const Message &message : messages) {
        const QDate day = message.createdAt.toTimeZone(timeZone).date();
        // Only neighbours are compared, so messages dated 3, 4 and 3 May in that order give three
        // dividers.
        if (!previousDay || day != *previousDay) {
            ids.insert(message.id);
            previousDay = day;
        }
    }
    return ids;
}

MessageDayDivider::Label MessageDayDivider::label(const QDateTime &date, const QDateTime &now,
                                                  const QTimeZone &timeZone)
{
    const QDate day = date.toTimeZone(timeZone).date();
    const QDate today = now.toTimeZone(timeZone).date();
    if (day == today)
        return Label::today();
    // Must come before the year test: on 1 January 2025, 31 December 2024 is yesterday, not a day
    // of another year.
    if (day == today.addDays(-1))
        return Label::yesterday();
    if (day.year() == today.year())
        return Label::sameYear(date);
    return Label::otherYear(date);
}

} // namespace Quorvel

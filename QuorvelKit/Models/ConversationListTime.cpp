#include "QuorvelKit/Models/ConversationListTime.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/LocalizedDateText.h"

namespace Quorvel {

bool ConversationListTime::Bucket::isWithinWeek() const
{
    return m_kind == Kind::now || m_kind == Kind::minutes || m_kind == Kind::hours || m_kind == Kind::days;
}

namespace {

// Whole seconds from `from` to `to`, rounded down (−0.5 s is −1).
qint64 flooredSeconds(const QDateTime &from, const QDateTime &to)
{
    const qint64 milliseconds = from.msecsTo(to);
    qint64 seconds = milliseconds / 1000;
    if (milliseconds % 1000 < 0)
        --seconds;
    return seconds;
}

} // namespace

ConversationListTime::Bucket ConversationListTime::bucket(const QDateTime &date, const QDateTime &now)
{
    const qint64 age = flooredSeconds(date, now);
    if (age < 60)
        return Bucket::now();
    if (age <= 3599)
        return Bucket::minutes(age / 60);
    if (age < 86400)
        return Bucket::hours(age / 3600);
    if (age < 604800)
        return Bucket::days(age / 86400);
    if (age > 2419199)
        return Bucket::date(date);
    return Bucket::weeks(age / 604800);
}

QString ConversationListTime::label(const std::optional<QDateTime> &date, const QDateTime &now,
                                    const QTimeZone &timeZone, const AppLocale &locale)
{
    if (!date)
        return {};
    const Bucket age = bucket(*date, now);
    const QString count = locale.locale.toString(age.count());
    switch (age.kind()) {
    case Bucket::Kind::now:
        //: Inbox row timestamp: last message under a minute ago. Same as the web inbox (lowercase, very short)
        //% "now"
        return localizedKitString("list.time.now");
    case Bucket::Kind::minutes:
        //: Inbox row timestamp. %1 = minutes ago. Keep it as short as the web inbox's 5m
        //% "%1m"
        return localizedKitString("list.time.minutes").arg(count);
    case Bucket::Kind::hours:
        //: Inbox row timestamp. %1 = hours ago. Keep it as short as the web inbox's 3h
        //% "%1h"
        return localizedKitString("list.time.hours").arg(count);
    case Bucket::Kind::days:
        //: Inbox row timestamp. %1 = days ago (1-6). Keep it as short as the web inbox's 2d
        //% "%1d"
        return localizedKitString("list.time.days").arg(count);
    case Bucket::Kind::weeks:
        //: Inbox row timestamp. %1 = weeks ago (1-3). Keep it as short as the web inbox's 3w
        //% "%1w"
        return localizedKitString("list.time.weeks").arg(count);
    case Bucket::Kind::date:
        break;
    }
    return LocalizedDateText::numericDate(*date, timeZone, locale);
}

} // namespace Quorvel

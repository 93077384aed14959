#include "Messages/MessageDayDividerText.h"

#include "Controls/DisplayTexts.h"
#include "Controls/SharedForQml.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/LocalizedDateText.h"
#include "QuorvelKit/Models/MessageDayDivider.h"

namespace Kestrio {

MessageDayDividerText *MessageDayDividerText::create(QQmlEngine *, QJSEngine *)
{
    static MessageDayDividerText instance;
    return sharedForQml(instance);
}

QString MessageDayDividerText::text(QDate day, const QDateTime &now, const QTimeZone &timeZone)
{
    using Kind = Quorvel::MessageDayDivider::Label::Kind;
    // Midday stands for the day: a shift of the clocks never moves it into the day before or after.
    const QDateTime moment(day, QTime(12, 0), timeZone);
    const auto locale = Quorvel::AppLocalization::locale();
    switch (Quorvel::MessageDayDivider::label(moment, now, timeZone).kind()) {
    case Kind::today:
        //: Date divider in the conversation for messages sent today
        //% "Today"
        return qtTrId("message.dateDivider.today");
    case Kind::yesterday:
        return DisplayTexts::yesterdayText();
    case Kind::sameYear:
        return Quorvel::LocalizedDateText::abbreviatedMonthDay(moment, timeZone, locale);
    case Kind::otherYear:
        return Quorvel::LocalizedDateText::abbreviatedDate(moment, timeZone, locale);
    }
    return {};
}

QString MessageDayDividerText::label(const QString &day) const
{
    const QDate date = QDate::fromString(day, Qt::ISODate);
    if (!date.isValid())
        return {};
    return text(date, QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone());
}

} // namespace Kestrio

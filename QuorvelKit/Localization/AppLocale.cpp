#include "QuorvelKit/Localization/AppLocale.h"

namespace Quorvel {

AppLocale::HourCycle AppLocale::hourCycleOf(const QLocale &locale)
{
    // In Qt's time formats "h" counts to twelve only beside a day period ("AP", "ap", "A", "a", or
    // the flexible "B" that Qt passes through from the locale data, as in "Bh:mm"); text in single
    // quotes is literal.
    bool literal = false;
    bool twelveHourField = false;
    bool dayPeriod = false;
    for (const QChar character : locale.timeFormat(QLocale::ShortFormat)) {
        if (character == QLatin1Char('\''))
            literal = !literal;
        else if (literal)
            continue;
        else if (character == QLatin1Char('H'))
            return HourCycle::twentyFourHour;
        else if (character == QLatin1Char('h'))
            twelveHourField = true;
        else if (character == QLatin1Char('a') || character == QLatin1Char('A') || character == QLatin1Char('B'))
            dayPeriod = true;
    }
    return twelveHourField && dayPeriod ? HourCycle::twelveHour : HourCycle::twentyFourHour;
}

} // namespace Quorvel

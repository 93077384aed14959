#include "QuorvelKit/TeamReport/DurationText.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Quorvel::DurationText {

namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 3600;
constexpr qint64 day = 86400;
//! 2^63: the first value a signed 64-bit whole number cannot hold.
constexpr double wholeLimit = 9223372036854775808.0;

} // namespace

QString placeholder()
{
    return QStringLiteral("—");
}

QString compact(std::optional<double> seconds)
{
    // A negative zero compares equal to zero, so it reads as 0s.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return placeholder();
    const double rounded = std::round(*seconds);
    if (rounded >= wholeLimit)
        return placeholder();
    return compactSeconds(static_cast<qint64>(rounded));
}

QString compactSeconds(qint64 seconds)
{
    if (seconds < 0)
        return placeholder();
    if (seconds < minute) {
        //: Compact duration in team stats. %1 = seconds
        //% "%1s"
        return localizedKitString("duration.seconds").arg(seconds);
    }
    if (seconds < hour) {
        const qint64 rest = seconds % minute;
        if (rest > 0) {
            //: Compact duration in team stats. %1 = minutes, %2 = seconds
            //% "%1m %2s"
            return localizedKitString("duration.minutesSeconds").arg(seconds / minute).arg(rest);
        }
        //: Compact duration in team stats. %1 = minutes
        //% "%1m"
        return localizedKitString("duration.minutes").arg(seconds / minute);
    }
    if (seconds < day) {
        const qint64 rest = seconds % hour;
        if (rest >= minute) {
            //: Compact duration in team stats. %1 = hours, %2 = minutes
            //% "%1h %2m"
            return localizedKitString("duration.hoursMinutes").arg(seconds / hour).arg(rest / minute);
        }
        //: Compact duration in team stats. %1 = hours
        //% "%1h"
        return localizedKitString("duration.hours").arg(seconds / hour);
    }
    const qint64 rest = seconds % day;
    if (rest >= hour) {
        //: Compact duration in team stats. %1 = days, %2 = hours
        //% "%1d %2h"
        return localizedKitString("duration.daysHours").arg(seconds / day).arg(rest / hour);
    }
    //: Compact duration in team stats. %1 = days
    //% "%1d"
    return localizedKitString("duration.days").arg(seconds / day);
}

QString rating(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return placeholder();
    // As "%.1f" writes it in the C locale, whatever locale the process runs in.
    std::array<char, 400> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), *value, std::chars_format::fixed, 1);
    if (written.ec != std::errc())
        return placeholder();
    return QString::fromLatin1(text.data(), written.ptr - text.data());
}

QString count(std::optional<qint64> value)
{
    return value ? QString::number(*value) : placeholder();
}

} // namespace Quorvel::DurationText

#pragma once

#include "QuorvelKit/Localization/AppLocale.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace Quorvel {

//! The few date texts the kit's display rules show, each built from the locale's own patterns so
//! that order, separators, month names and the day period follow the locale, and the clock follows
//! the app locale's hour cycle. The date is shown in the given time zone.
namespace LocalizedDateText {

//! Hour and minute, with the day period on a twelve-hour clock ("9:05 PM", "21:05").
[[nodiscard]] QString clockTime(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale);

//! The abbreviated month and the day ("Sep 3", "3. Sept.", "9月3日").
[[nodiscard]] QString abbreviatedMonthDay(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale);

//! The abbreviated month, the day and the whole year ("Sep 3, 2024", "3. Sept. 2024").
[[nodiscard]] QString abbreviatedDate(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale);

//! Numeric month and day in the locale's order, without leading zeros or the year ("9/3", "3.9").
[[nodiscard]] QString numericMonthDay(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale);

//! Numeric year, month and day in the locale's order, with the whole year ("9/3/2024").
[[nodiscard]] QString numericDate(const QDateTime &date, const QTimeZone &timeZone, const AppLocale &locale);

} // namespace LocalizedDateText

} // namespace Quorvel

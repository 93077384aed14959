#pragma once

#include <QLocale>

namespace Quorvel {

//! The locale the app formats with: the app's language over the system's region and clock. Qt's
//! locale data has no entry for many language and region pairs and no clock setting of its own, so
//! the region and the hour cycle are kept beside the nearest Qt locale.
struct AppLocale {
    //! Whether times are read on a twelve-hour clock with a day period, or on a twenty-four-hour one.
    enum class HourCycle { twelveHour, twentyFourHour };

    //! Qt's locale for the app's language and script, in the system's region where Qt has that pair.
    QLocale locale;
    //! The system's region, kept even where Qt's locale above had to fall back to another one.
    QLocale::Territory territory = QLocale::AnyTerritory;
    //! The system's clock setting.
    HourCycle hourCycle = HourCycle::twentyFourHour;

    bool operator==(const AppLocale &) const = default;

    //! The hour cycle of a locale's short time format.
    [[nodiscard]] static HourCycle hourCycleOf(const QLocale &locale);
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Localization/AppLocale.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace Quorvel {

//! The very short "how long ago" of inbox rows and message meta lines ("now", "5m", "3h", "2d",
//! "1w"), and a plain date from four weeks on.
namespace ConversationListTime {

//! The age bucket of a date. Equal by case and payload.
class Bucket {
public:
    enum class Kind { minutes, hours, days, weeks, date, now };

    [[nodiscard]] static Bucket now() { return Bucket(Kind::now, 0, {}); }
    [[nodiscard]] static Bucket minutes(qint64 count) { return Bucket(Kind::minutes, count, {}); }
    [[nodiscard]] static Bucket hours(qint64 count) { return Bucket(Kind::hours, count, {}); }
    [[nodiscard]] static Bucket days(qint64 count) { return Bucket(Kind::days, count, {}); }
    [[nodiscard]] static Bucket weeks(qint64 count) { return Bucket(Kind::weeks, count, {}); }
    [[nodiscard]] static Bucket date(QDateTime date) { return Bucket(Kind::date, 0, std::move(date)); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The whole minutes, hours, days or weeks; 0 for `now` and `date`.
    [[nodiscard]] qint64 count() const { return m_count; }
    //! The date itself for `date`; invalid otherwise.
    [[nodiscard]] const QDateTime &dateValue() const { return m_date; }
    //! Now, minutes, hours and days.
    [[nodiscard]] bool isWithinWeek() const;

    bool operator==(const Bucket &) const = default;

private:
    Bucket(Kind kind, qint64 count, QDateTime date) : m_kind(kind), m_count(count), m_date(std::move(date)) { }

    Kind m_kind;
    qint64 m_count;
    QDateTime m_date;
};

//! The bucket of the age now − date in whole seconds (floored): under 60 (or negative) now, then
//! minutes, hours, days, weeks, and the date from 2,419,200 s (28 days) on.
[[nodiscard]] Bucket bucket(const QDateTime &date, const QDateTime &now);

//! The text of a date's bucket in the kit's texts, or for `date` the numeric year, month and day in
//! the locale and time zone; the empty text without a date.
[[nodiscard]] QString label(const std::optional<QDateTime> &date, const QDateTime &now, const QTimeZone &timeZone,
                            const AppLocale &locale);

} // namespace ConversationListTime

} // namespace Quorvel

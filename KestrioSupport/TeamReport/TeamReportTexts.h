#pragma once

#include "QuorvelKit/TeamReport/TeamReport.h"
#include "QuorvelKit/TeamReport/TeamReportPeriod.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>

namespace Kestrio {

//! The texts of the team report's screen, tiles and rows. Looked up at each call, so a language
//! switch shows at the next rendering.
namespace TeamReportTexts {

//! What a rating summary shows and says.
struct RatingSummary {
    //! The average with one decimal, else "—".
    QString value;
    //! "(12)" when there is a count of at least one, else empty.
    QString count;
    //! The star and the tile are amber only with an average.
    bool hasAverage = false;
    QString accessibleText;

    bool operator==(const RatingSummary &) const = default;
};

//! "7d", "30d", "90d", "1y".
[[nodiscard]] QString periodLabel(Quorvel::TeamReportPeriod period);
//! The name, else the e-mail address, trimmed; else "(unnamed)".
[[nodiscard]] QString displayName(const Quorvel::TeamReport::Row &row);
//! "12 replies · 3 resolved · FRT 2m", with "—" for a missing figure.
[[nodiscard]] QString memberLine(const Quorvel::TeamReport::Row &row);
//! The first character of the name, upper-cased; "?" for an empty name.
[[nodiscard]] QString initials(const QString &name);
//! The avatar's address when it is an http or https URL with a host; empty otherwise, and the
//! letter stands in.
[[nodiscard]] QUrl avatarSource(const std::optional<QString> &avatarUrl);
[[nodiscard]] RatingSummary ratingSummary(const std::optional<Quorvel::TeamReport::RatingStats> &stats);
//! The rating tile's caption, with the count when there is at least one rating.
[[nodiscard]] QString averageRatingLabel(std::optional<qint64> count);
//! "Last 30 days".
[[nodiscard]] QString summaryHeader(qint64 days);
//! The footnote when first-response times cover fewer days than the report; empty otherwise.
[[nodiscard]] QString firstResponseWindowNote(const Quorvel::TeamReport &report);
//! When the numbers were made and how to refresh them; only the latter without a date.
[[nodiscard]] QString updatedFooter(const std::optional<QDateTime> &generatedAt,
                                    const QTimeZone &timeZone = QTimeZone::systemTimeZone());

} // namespace TeamReportTexts

} // namespace Kestrio

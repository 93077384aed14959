#include "TeamReport/TeamReportTexts.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "QuorvelKit/TeamReport/DurationText.h"

#include <QTextBoundaryFinder>

namespace Kestrio::TeamReportTexts {

using Quorvel::DurationText::compact;
using Quorvel::DurationText::count;

QString periodLabel(Quorvel::TeamReportPeriod period)
{
    switch (period) {
    case Quorvel::TeamReportPeriod::week:
        //: Team stats period picker: last 7 days (keep it short)
        //% "7d"
        return qtTrId("teamStats.period.week");
    case Quorvel::TeamReportPeriod::month:
        //: Team stats period picker: last 30 days (keep it short)
        //% "30d"
        return qtTrId("teamStats.period.month");
    case Quorvel::TeamReportPeriod::quarter:
        //: Team stats period picker: last 90 days (keep it short)
        //% "90d"
        return qtTrId("teamStats.period.quarter");
    case Quorvel::TeamReportPeriod::year:
        //: Team stats period picker: last year (keep it short)
        //% "1y"
        return qtTrId("teamStats.period.year");
    }
    return {};
}

QString displayName(const Quorvel::TeamReport::Row &row)
{
    if (auto name = nonEmptyTrimmed(row.name.value_or(QString())))
        return *name;
    if (auto email = nonEmptyTrimmed(row.email.value_or(QString())))
        return *email;
    //: Placeholder for a team member without a name
    //% "(unnamed)"
    return qtTrId("team.member.unnamed");
}

QString memberLine(const Quorvel::TeamReport::Row &row)
{
    //: Team stats row. %1 = replies count, %2 = resolved count, %3 = median first response time (FRT)
    //% "%1 replies · %2 resolved · FRT %3"
    return qtTrId("teamStats.memberLine")
        .arg(count(row.replies), count(row.resolved), compact(row.firstResponseMedianSeconds));
}

QString initials(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("?");
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = clusters.toNextBoundary();
    return name.left(end > 0 ? end : 1).toUpper();
}

QUrl avatarSource(const std::optional<QString> &avatarUrl)
{
    const std::optional<QString> text = nonEmptyTrimmed(avatarUrl.value_or(QString()));
    if (!text)
        return {};
    QUrl url(*text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

RatingSummary ratingSummary(const std::optional<Quorvel::TeamReport::RatingStats> &stats)
{
    RatingSummary summary;
    const std::optional<double> average = stats ? stats->avg : std::nullopt;
    summary.value = Quorvel::DurationText::rating(average);
    summary.hasAverage = average.has_value();
    if (stats && stats->count && *stats->count >= 1)
        summary.count = QStringLiteral("(%1)").arg(*stats->count);
    if (summary.hasAverage) {
        //: Screen reader. %1 = average rating (e.g. 4.6), %2 = number of ratings
        //% "Average rating %1 from %2 ratings"
        summary.accessibleText
            = qtTrId("teamStats.a11yRating").arg(summary.value, QString::number(stats->count.value_or(0)));
    } else {
        //: Screen reader: no ratings
        //% "No ratings yet"
        summary.accessibleText = qtTrId("teamStats.a11yNoRatings");
    }
    return summary;
}

QString averageRatingLabel(std::optional<qint64> count)
{
    if (count && *count >= 1) {
        //: Team stats tile: average customer rating. %1 = number of ratings
        //% "Avg. rating (%1)"
        return qtTrId("teamStats.avgRatingCount").arg(*count);
    }
    //: Team stats tile: average customer rating
    //% "Avg. rating"
    return qtTrId("teamStats.avgRating");
}

QString summaryHeader(qint64 days)
{
    //% "Last %1 days"
    return qtTrId("Last %1 days").arg(days);
}

QString firstResponseWindowNote(const Quorvel::TeamReport &report)
{
    if (!report.frtWindowDays || *report.frtWindowDays < 1 || *report.frtWindowDays >= report.days)
        return {};
    //: Team stats footnote shown for the 1-year period: the first-response time only covers the last N days
    //: (the server caps it at 90). %1 = number of days
    //% "First response is measured over the last %1 days."
    return qtTrId("teamStats.frtWindowNote").arg(*report.frtWindowDays);
}

QString updatedFooter(const std::optional<QDateTime> &generatedAt, const QTimeZone &timeZone)
{
    if (generatedAt) {
        //: Team report footer. %1 is the date and time the numbers were generated. Ctrl+R is the keyboard
        //: shortcut, keep it as is.
        //% "Updated %1. Press Ctrl+R to refresh."
        return qtTrId("mac.report.updated").arg(DisplayTexts::absoluteTimestampText(*generatedAt, timeZone));
    }
    //: Team report footer when there is no timestamp. Ctrl+R is the keyboard shortcut, keep it as is.
    //% "Press Ctrl+R to refresh."
    return qtTrId("mac.report.refreshHint");
}

} // namespace Kestrio::TeamReportTexts

/*
 * Turns the JSON of the team statistics into a TeamReport, field by field, so that one bad figure
 * does not cost the others. fromJson reads the top-level members and passes each row, the AI part
 * and the totals to that type's own read. Those use small helpers that look up a key, check its
 * type and give none when it does not fit. Larger pieces are dropped in a few cases: a row without
 * a text userId, an AI part with a malformed rating, and a distribution with an unreadable
 * element.
 */
#include "QuorvelKit/TeamReport/TeamReport.h"

#include "QuorvelKit/TeamReport/LenientNumber.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! A text member; absent for anything else.
std::optional<QString> text(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

//! A date member read by the kit's ISO-8601 rule; absent when it is missing or does not read.
std::optional<QDateTime> date(const QJsonObject &object, QStringView key)
{
    return JSONReader(object).lenient<QDateTime>(key);
}

std::optional<double> number(const QJsonObject &object, QStringView key)
{
    // A missing key yields an undefined value, which is neither number nor text and so reads as
    // none.
    return LenientNumber::read(object.value(key));
}

std::optional<qint64> whole(const QJsonObject &object, QStringView key)
{
    // Fractions are rounded, not refused: 2.5 gives 3, and the text "12" gives 12.
    return LenientNumber::readWhole(object.value(key));
}

std::optional<TeamReport::RatingStats> ratingIn(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    // Null or a text gives none, while {} gives a RatingStats whose members are all absent.
    return value.isObject() ? std::optional(TeamReport::RatingStats::read(value.toObject())) : std::nullopt;
}

} // namespace

TeamReport::RatingStats TeamReport::RatingStats::read(const QJsonObject &object)
{
    // The distribution starts absent, so the early return below still delivers the average and the
    // count.
    RatingStats stats{.avg = number(object, u"avg"), .count = whole(object, u"count"), .distribution = {}};
    const QJsonValue distribution = object.value(u"distribution");
    if (distribution.isArray()) {
        QList<qint64> counts;
        // Counts are gathered aside and stored only when all were read. Of [3, "4", null] nothing
        // is kept: skipping just the bad element would move later counts to another score's
        // position. An empty array gives an empty list, which is not the same as absent.
        for (const QJsonValue element : distribution.toArray()) {
            const std::optional<qint64> count = LenientNumber::readWhole(element);
            if (!count)
                return stats;
            counts.append(*count);
        }
        stats.distribution = std::move(counts);
    }
    return stats;
}

std::optional<TeamReport::Row> TeamReport::Row::read(const QJsonObject &object)
{
    // Only a JSON text will do: a userId of 7 drops the row, while an empty text is accepted.
    std::optional<QString> userId = text(object, u"userId");
    if (!userId)
        return std::nullopt;
    std::optional<AgentRole> role;
    if (const std::optional<QString> raw = text(object, u"role"))
        role = AgentRole(*raw);
    // Counts go through whole and are rounded; the rate and the durations keep their fraction. The
    // initialisers must follow the order in which Row declares its members.
    return Row{
        .userId = *std::move(userId),
        .name = text(object, u"name"),
        .email = text(object, u"email"),
        .role = std::move(role),
        .avatarUrl = text(object, u"avatarUrl"),
        .replies = whole(object, u"replies"),
        .notes = whole(object, u"notes"),
        .conversations = whole(object, u"conversations"),
        .assigned = whole(object, u"assigned"),
        .resolved = whole(object, u"resolved"),
        .resolutionRate = number(object, u"resolutionRate"),
        .avgResolutionSeconds = number(object, u"avgResolutionSeconds"),
        .firstResponseMedianSeconds = number(object, u"firstResponseMedianSeconds"),
        .rating = ratingIn(object, u"rating"),
        .cardsSent = whole(object, u"cardsSent"),
        .cardsResponded = whole(object, u"cardsResponded"),
        .handoffs = whole(object, u"handoffs"),
        .activeDays = whole(object, u"activeDays"),
        .lastSeenAt = date(object, u"lastSeenAt"),
    };
}

std::optional<TeamReport::AI> TeamReport::AI::read(const QJsonObject &object)
{
    // A missing or null rating is accepted and gives an AI without one. A rating such as "4.5"
    // rejects the whole part, so report.ai ends up none.
    const QJsonValue rating = object.value(u"rating");
    if (!rating.isUndefined() && !rating.isNull() && !rating.isObject())
        return std::nullopt;
    return AI{.rating = ratingIn(object, u"rating")};
}

TeamReport::Totals TeamReport::Totals::read(const QJsonObject &object)
{
    // Any object gives totals, even {} with every member absent; fromJson leaves report.totals
    // none only when there is no object.
    return Totals{
        .replies = whole(object, u"replies"),
        .resolved = whole(object, u"resolved"),
        .firstResponseMedianSeconds = number(object, u"firstResponseMedianSeconds"),
        .avgResolutionSeconds = number(object, u"avgResolutionSeconds"),
        .rating = ratingIn(object, u"rating"),
    };
}

TeamReport TeamReport::fromJson(const JSONReader &reader)
{
    const QJsonObject &object = reader.object();
    TeamReport report;
    // A missing and an unreadable "days" both become 0, whereas frtWindowDays stays none.
    report.days = whole(object, u"days").value_or(0);
    report.frtWindowDays = whole(object, u"frtWindowDays");
    report.generatedAt = date(object, u"generatedAt");
    // A row the client cannot identify is left out alone; the rest of the team still shows.
    for (const QJsonValue row : object.value(u"rows").toArray()) {
        // When "rows" is missing or no array, toArray gives an empty one and the loop does not
        // run. Elements that are not objects are skipped, and the rest keep their order.
        if (row.isObject()) {
            if (std::optional<Row> read = Row::read(row.toObject()))
                report.rows.append(*std::move(read));
        }
    }
    if (const QJsonValue ai = object.value(u"ai"); ai.isObject())
        report.ai = AI::read(ai.toObject());
    if (const QJsonValue totals = object.value(u"totals"); totals.isObject())
        report.totals = Totals::read(totals.toObject());
    return report;
}

} // namespace Quorvel

/*
 * Serves a made-up team report whose figures follow from each agent's place and the period, so
 * that tests can compute what to expect. A request passes answer, which checks the session and
 * then the period, and report builds the data. A test control or setShape replaces m_shape, which
 * alters the reports that follow until it is set again.
 */
#include "TeamReportRoutes.h"

#include "HttpJson.h"
#include "SeedData.h"
#include "TestRoutes.h"

#include <QHttpServer>
#include <QJsonArray>
#include <QUrlQuery>

namespace StandIn {

namespace {

//! A number, or the same number as a text.
QJsonValue figure(double value, bool asText)
{
    // Twelve significant digits hide binary rounding and drop trailing zeros: 0.6 becomes "0.6"
    // and 20.0 becomes "20".
    return asText ? QJsonValue(QString::number(value, 'g', 12)) : QJsonValue(value);
}

} // namespace

TeamReportRoutes::TeamReportRoutes(const SeedData &seed, const AgentSessions &sessions)
    : m_seed(seed), m_sessions(sessions)
{
}

void TeamReportRoutes::addTo(QHttpServer &http)
{
    http.route(QStringLiteral("/api/v1/inbox/reports/team"), QHttpServerRequest::Method::Get,
               [this](const QHttpServerRequest &request) { return answer(request); });
    // {"numbersAsText": bool, "rowWithoutUserId": bool, "days": any, "omitDays": bool}
    addTestControl(http, QStringLiteral("/test/reports/shape"), [this](const QJsonObject &body) {
        // The shape is built from scratch and not merged with the last one, so an empty body
        // brings back the plain report.
        Shape shape{.numbersAsText = body.value(u"numbersAsText").toBool(),
                    .rowWithoutUserId = body.value(u"rowWithoutUserId").toBool(),
                    .days = std::nullopt};
        // omitDays wins over a "days" in the same body. An undefined value marks the omission,
        // because JSON cannot carry one; a null in "days" is therefore kept and sent as null.
        if (body.value(u"omitDays").toBool())
            shape.days = QJsonValue(QJsonValue::Undefined);
        else if (body.contains(u"days"))
            shape.days = body.value(u"days");
        setShape(std::move(shape));
        return QString();
    });
}

// Expects days to be checked by the caller. Apart from "generatedAt", the same workspace, days and
// shape give the same data.
QJsonObject TeamReportRoutes::report(const QString &workspaceId, int days) const
{
    const bool text = m_shape.numbersAsText;
    QJsonArray rows;
    double replies = 0;
    double resolved = 0;
    int place = 0;
    for (const QJsonValue entry : m_seed.agents()) {
        const QJsonObject agent = entry.toObject();
        if (!agent.value(u"workspaceIds").toArray().contains(workspaceId))
            continue;
        // Only agents of this workspace are counted, from 1, so an agent's figures can differ
        // between workspaces.
        ++place;
        // Figures that grow with the period and differ from agent to agent.
        const double agentReplies = days * (3 + place);
        // For 30 days the first agent has 30 * 4 = 120 replies and 30 * 2 = 60 resolved, the
        // second 150 and 90. The third has 180 replies but only 30 resolved, as 3 % 3 is 0.
        const double agentResolved = days * (1 + place % 3);
        // Whole weeks, as a rating count grows.
        const int weeks = days / 7;
        // The sums are kept as numbers and turned into text only in the totals; two agents over 30
        // days give 270 replies and 150 resolved.
        replies += agentReplies;
        resolved += agentResolved;
        // The rating count adds the weeks to twice the place: the first agent has 2 + 4 = 6
        // ratings for 30 days and 2 + 52 = 54 for 365.
        QJsonObject row{
            {QStringLiteral("userId"), agent.value(u"id")},
            {QStringLiteral("name"), agent.value(u"name")},
            {QStringLiteral("email"), agent.value(u"email")},
            {QStringLiteral("role"), agent.value(u"role")},
            {QStringLiteral("replies"), figure(agentReplies, text)},
            {QStringLiteral("resolved"), figure(agentResolved, text)},
            {QStringLiteral("resolutionRate"), figure(0.5 + place * 0.1, text)},
            {QStringLiteral("firstResponseMedianSeconds"), figure(45.0 * place + 20, text)},
            {QStringLiteral("avgResolutionSeconds"), figure(3600.0 * place + 300, text)},
            {QStringLiteral("rating"),
             QJsonObject{{QStringLiteral("avg"), figure(4.9 - place * 0.3, text)},
                         {QStringLiteral("count"), figure(2.0 * place + weeks, text)},
                         {QStringLiteral("distribution"), QJsonArray{0, 0, 1, place, 2 * place}}}},
        };
        if (agent.contains(u"avatarUrl"))
            row.insert(QStringLiteral("avatarUrl"), agent.value(u"avatarUrl"));
        // The row is dropped from neither the list nor the totals; it just loses its id.
        if (m_shape.rowWithoutUserId && place == 1)
            row.remove(QStringLiteral("userId"));
        rows.append(row);
    }
    // Only replies and resolved are summed from the rows; the other totals and the "ai" part are
    // fixed figures.
    QJsonObject data{
        {QStringLiteral("days"), days},
        {QStringLiteral("generatedAt"), HttpJson::isoText(QDateTime::currentDateTimeUtc())},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("ai"),
         QJsonObject{
             {QStringLiteral("rating"),
              QJsonObject{{QStringLiteral("avg"), figure(4.4, text)}, {QStringLiteral("count"), figure(9, text)}}}}},
        {QStringLiteral("totals"),
         QJsonObject{
             {QStringLiteral("replies"), figure(replies, text)},
             {QStringLiteral("resolved"), figure(resolved, text)},
             {QStringLiteral("firstResponseMedianSeconds"), figure(95, text)},
             {QStringLiteral("avgResolutionSeconds"), figure(7500, text)},
             {QStringLiteral("rating"),
              QJsonObject{{QStringLiteral("avg"), figure(4.64, text)}, {QStringLiteral("count"), figure(12, text)}}}}},
    };
    // The first-response figures cover at most 90 days, as the real server's do.
    if (days > 90)
        data.insert(QStringLiteral("frtWindowDays"), 90);
    // Runs last so that it overrides the "days" set above, while the figures and "frtWindowDays"
    // still follow the days asked for.
    if (m_shape.days) {
        if (m_shape.days->isUndefined())
            data.remove(QStringLiteral("days"));
        else
            data.insert(QStringLiteral("days"), *m_shape.days);
    }
    return data;
}

QHttpServerResponse TeamReportRoutes::answer(const QHttpServerRequest &request) const
{
    // The session is checked first, so a request without a valid one is refused as unauthorized
    // whatever its days are.
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    bool isNumber = false;
    const int days = QUrlQuery(request.url()).queryItemValue(QStringLiteral("days")).toInt(&isNumber);
    // A missing "days" reads as an empty text, fails the conversion and gets the same answer as a
    // period that is not offered.
    if (!isNumber || (days != 7 && days != 30 && days != 90 && days != 365))
        return HttpJson::invalidField(QStringLiteral("days"), QStringLiteral("The days are 7, 30, 90 or 365."));
    return QHttpServerResponse(
        QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("data"), report(session->workspaceId, days)}});
}

} // namespace StandIn

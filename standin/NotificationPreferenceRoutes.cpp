/*
 * Serves one path with two methods: GET shows the signed-in agent's notification preferences,
 * PATCH merges the request's keys into them. Both start from the agent's stored object or, where
 * there is none, from the defaults, which also serve as the list of keys that PATCH accepts. Both
 * answer through the same envelope, so a client sees the same shape after reading and after
 * changing.
 */
#include "NotificationPreferenceRoutes.h"

#include "HttpJson.h"

#include <QDateTime>
#include <QHttpServer>
#include <QJsonArray>

namespace StandIn {

namespace {

using StatusCode = QHttpServerResponse::StatusCode;

// Built anew on each call, so the ended mute lies one day before the moment of asking until an
// update stores a fixed value. A key added here becomes changeable by PATCH, and fits must then
// know its type.
QJsonObject defaults()
{
    return {
        {QStringLiteral("pushEnabled"), true},
        {QStringLiteral("assignedOnly"), false},
        {QStringLiteral("muteAiHandled"), false},
        {QStringLiteral("inboxIds"), QJsonArray()},
        {QStringLiteral("dndEnabled"), false},
        {QStringLiteral("dndStart"), QStringLiteral("22:00")},
        {QStringLiteral("dndEnd"), QStringLiteral("08:00")},
        {QStringLiteral("dndTimezone"), QStringLiteral("UTC")},
        {QStringLiteral("muteUntil"), QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODateWithMs)},
    };
}

//! Whether the value has the key's type; a null mute is allowed (it ends the mute).
bool fits(const QString &key, const QJsonValue &value)
{
    if (key == u"inboxIds")
        return value.isArray();
    if (key == u"dndStart" || key == u"dndEnd" || key == u"dndTimezone")
        return value.isString() && !value.toString().isEmpty();
    if (key == u"muteUntil")
        return value.isNull() || value.isString();
    // Keys not named above are taken to be booleans, as the remaining defaults are. A new key of
    // another type needs its own case before this line.
    return value.isBool();
}

QHttpServerResponse envelope(const QJsonObject &preferences)
{
    QJsonObject shown = preferences;
    // A null mute stays in the stored object but is left out of the answer, so a client sees no
    // "muteUntil" at all.
    if (shown.value(u"muteUntil").isNull())
        shown.remove(QStringLiteral("muteUntil"));
    return QHttpServerResponse(QJsonObject{{QStringLiteral("preferences"), shown}});
}

} // namespace

NotificationPreferenceRoutes::NotificationPreferenceRoutes(const AgentSessions &sessions) : m_sessions(sessions)
{
}

void NotificationPreferenceRoutes::addTo(QHttpServer &http)
{
    using Method = QHttpServerRequest::Method;
    const QString path = QStringLiteral("/api/v1/auth/notification-preferences");
    http.route(path, Method::Get, [this](const QHttpServerRequest &request) { return read(request); });
    http.route(path, Method::Patch, [this](const QHttpServerRequest &request) { return update(request); });
}

QJsonObject NotificationPreferenceRoutes::preferences(const QString &agentId) const
{
    return m_byAgent.value(agentId, defaults());
}

QHttpServerResponse NotificationPreferenceRoutes::read(const QHttpServerRequest &request) const
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    return envelope(preferences(session->agentId));
}

QHttpServerResponse NotificationPreferenceRoutes::update(const QHttpServerRequest &request)
{
    const std::optional<AgentSessions::Session> session = m_sessions.authenticate(request);
    if (!session)
        return AgentSessions::unauthorized();
    const std::optional<QJsonObject> body = HttpJson::objectBody(request);
    if (!body)
        return HttpJson::errorResponse(StatusCode::BadRequest, QStringLiteral("validation_error"),
                                       QStringLiteral("The body must be an object."));
    // The changes go into a copy that is stored only after the loop. With a valid "dndStart" and a
    // "pushEnabled" of "yes", the request gets a 400 and neither key changes.
    QJsonObject merged = preferences(session->agentId);
    const QJsonObject known = defaults();
    for (auto member = body->begin(); member != body->end(); ++member) {
        // Unknown keys are skipped, not refused, so a body of nothing but unknown keys succeeds
        // and leaves the values as they were.
        if (!known.contains(member.key()))
            continue;
        if (!fits(member.key(), member.value())) {
            return HttpJson::errorResponse(StatusCode::BadRequest, QStringLiteral("validation_error"),
                                           QStringLiteral("Invalid value."),
                                           QJsonObject{{QStringLiteral("field"), member.key()}});
        }
        merged.insert(member.key(), member.value());
    }
    m_byAgent.insert(session->agentId, merged);
    return envelope(merged);
}

} // namespace StandIn

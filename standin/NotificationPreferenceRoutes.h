#pragma once

#include "AgentSessions.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

//! Each agent's push-notification preferences: read them, or change some keys (a PATCH merges its
//! keys; a null mute ends it). Every agent starts with a mute that has already ended, as a server
//! that does not clear old mutes would report.
class NotificationPreferenceRoutes {
public:
    explicit NotificationPreferenceRoutes(const AgentSessions &sessions);

    void addTo(QHttpServer &http);

    //! The agent's preferences as the server holds them.
    [[nodiscard]] QJsonObject preferences(const QString &agentId) const;

private:
    [[nodiscard]] QHttpServerResponse read(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse update(const QHttpServerRequest &request);

    const AgentSessions &m_sessions;
    //! Changed preferences by agent; an agent without an entry has the defaults.
    QHash<QString, QJsonObject> m_byAgent;
};

} // namespace StandIn

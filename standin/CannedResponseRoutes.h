#pragma once

#include "AgentSessions.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

//! Each workspace's quick replies (canned responses): the list, with a few elements a client cannot
//! read among them as a real server may send, and the report that one was used in a reply, which
//! counts it.
class CannedResponseRoutes {
public:
    explicit CannedResponseRoutes(const AgentSessions &sessions);

    void addTo(QHttpServer &http);

    //! The times the response was reported used since the start.
    [[nodiscard]] int useCount(const QString &workspaceId, const QString &id) const;

private:
    [[nodiscard]] QHttpServerResponse list(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse recordUse(const QString &id, const QHttpServerRequest &request);
    [[nodiscard]] QJsonArray listOf(const QString &workspaceId) const;

    const AgentSessions &m_sessions;
    //! By workspace, then by response id.
    QHash<QString, QHash<QString, int>> m_uses;
};

} // namespace StandIn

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
    //! Puts `items` in place of the workspace's seeded list, as they are listed.
    void replaceList(const QString &workspaceId, const QJsonArray &items) { m_replaced.insert(workspaceId, items); }

private:
    [[nodiscard]] QHttpServerResponse list(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse recordUse(const QString &id, const QHttpServerRequest &request);
    [[nodiscard]] QJsonArray listOf(const QString &workspaceId) const;
    [[nodiscard]] QJsonArray itemsOf(const QString &workspaceId) const;

    const AgentSessions &m_sessions;
    //! By workspace, then by response id.
    QHash<QString, QHash<QString, int>> m_uses;
    QHash<QString, QJsonArray> m_replaced;
};

} // namespace StandIn

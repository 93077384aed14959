#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class SeedData;

//! "api/v1/inbox/workspace": the signed-in agent's workspace (id, name, slug) and the optional
//! features the agent may use there, for a valid bearer token only. The features are the seed
//! workspace's "capabilities" unless a test set others.
class WorkspaceRoutes {
public:
    WorkspaceRoutes(const SeedData &seed, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

    //! Answers this "capabilities" value for the workspace from now on, whatever its shape;
    //! an undefined value leaves the key out.
    void setCapabilities(const QString &workspaceId, const QJsonValue &capabilities);

private:
    [[nodiscard]] QHttpServerResponse workspace(const QHttpServerRequest &request) const;

    const SeedData &m_seed;
    const AgentSessions &m_sessions;
    QHash<QString, QJsonValue> m_capabilities;
};

} // namespace StandIn

#pragma once

#include <QHash>
#include <QString>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;

//! "api/v1/auth/push-token": a signed-in agent's device registers its push token (POST) and
//! withdraws it (DELETE with "installId"). One registration per install id: a new token of the
//! same device replaces the old one.
class PushTokenRoutes {
public:
    struct Registration {
        QString agentId;
        QString installId;
        QString token;
        QString platform;
        QString environment;

        bool operator==(const Registration &) const = default;
    };

    explicit PushTokenRoutes(const AgentSessions &sessions);

    void addTo(QHttpServer &http);

    //! The device registered under the install id.
    [[nodiscard]] std::optional<Registration> registration(const QString &installId) const;

private:
    [[nodiscard]] QHttpServerResponse registerDevice(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse unregisterDevice(const QHttpServerRequest &request);

    const AgentSessions &m_sessions;
    QHash<QString, Registration> m_byInstallId;
};

} // namespace StandIn

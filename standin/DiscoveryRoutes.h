#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

class QHttpServer;

namespace StandIn {

class StandInServer;

//! "healthz" and "api/v1/app/server-info": how a client finds out what the server is and whether
//! it is up. Tests set a behaviour to make either answer fail in one particular way.
class DiscoveryRoutes {
public:
    struct Behaviour {
        //! Another status answers an error body instead of the description.
        int serverInfoStatus = 200;
        //! The "apiBaseUrl" described; empty describes the stand-in's own base.
        QString apiBaseUrl;
        //! The "passwordLogin" described; none takes the seed's setting.
        std::optional<bool> passwordLogin;
        int healthStatus = 200;
        //! Both routes answer 302 pointing at their own normal answer (which a client must not follow).
        bool redirect = false;
    };

    DiscoveryRoutes(const StandInServer &server, bool seedPasswordLogin);

    void addTo(QHttpServer &http);

    [[nodiscard]] const Behaviour &behaviour() const { return m_behaviour; }
    void setBehaviour(Behaviour behaviour) { m_behaviour = std::move(behaviour); }

    //! The description that server-info answers when it answers 200.
    [[nodiscard]] QJsonObject serverInfo() const;

private:
    const StandInServer &m_server;
    bool m_seedPasswordLogin;
    Behaviour m_behaviour;
};

} // namespace StandIn

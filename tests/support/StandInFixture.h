#pragma once

#include "StandInServer.h"

#include <QSslConfiguration>

namespace Kestrio::Testing {

//! Runs the stand-in in the test process on a free port and makes the process trust its CA.
//! Stopping (or destruction) restores the process's default TLS configuration.
class StandInFixture {
public:
    StandInFixture();
    ~StandInFixture();
    StandInFixture(const StandInFixture &) = delete;
    StandInFixture &operator=(const StandInFixture &) = delete;

    //! Starts the stand-in and trusts its CA; when it cannot, says why in a warning and returns
    //! false, so that a test needs only `QVERIFY(m_standIn.start());`.
    [[nodiscard]] bool start(const StandIn::StandInServer::Options &options = {});
    void stop();

    //! Adds the stand-in's CA to (or removes it from) the default TLS configuration of the process.
    void setCaTrusted(bool trusted);

    [[nodiscard]] StandIn::StandInServer &server() { return m_server; }
    [[nodiscard]] QUrl baseUrl() const { return m_server.baseUrl(); }
    [[nodiscard]] QUrl url(const QString &path) const;
    [[nodiscard]] QUrl webSocketUrl() const { return m_server.webSocketUrl(); }

private:
    StandIn::StandInServer m_server;
    QSslConfiguration m_originalConfiguration;
};

} // namespace Kestrio::Testing

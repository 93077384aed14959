#include "FaultInjection.h"

#include "AgentSessions.h"
#include "FaultInjector.h"
#include "RealtimeHub.h"
#include "StandInServer.h"

#include "Realtime/SystemLifecycle.h"

#include <thread>

using namespace std::chrono_literals;

namespace Kestrio::Soak {

namespace {

//! What the program is given to do on its way to sleep, as the system's own delay gives it.
constexpr auto goingToSleep = 300ms;
//! How long in real time the machine stands still: long enough that every timer of the program
//! falls due while nothing runs; the sleep's length moves the clock.
constexpr auto standingStill = 1500ms;
//! A sleep this long loses the realtime sockets: the server lets a silent peer go.
constexpr auto socketsLostAfter = 60s;

} // namespace

FaultInjection::FaultInjection(StandIn::StandInServer &server, QString workspaceId, Machine machine, QObject *parent)
    : QObject(parent), m_server(server), m_workspaceId(std::move(workspaceId)), m_machine(std::move(machine))
{
    m_sleepTimer.setSingleShot(true);
    connect(&m_sleepTimer, &QTimer::timeout, this, &FaultInjection::sleep);
    m_networkTimer.setSingleShot(true);
    connect(&m_networkTimer, &QTimer::timeout, this, &FaultInjection::reconnect);
}

void FaultInjection::apply(const PlannedFault &fault)
{
    using Kind = PlannedFault::Kind;
    StandIn::RealtimeHub &realtime = m_server.realtime();
    switch (fault.kind) {
    case Kind::serverError:
    case Kind::slowFailure:
        m_server.faults().add({.method = fault.method,
                               .path = fault.path,
                               .times = fault.times,
                               .status = fault.status,
                               .body = {},
                               .delayMilliseconds = static_cast<int>(fault.delay.count())});
        break;
    case Kind::realtimeDrop:
        realtime.dropAll();
        break;
    case Kind::realtimeClose:
        realtime.closeAll(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("restarting"));
        break;
    case Kind::realtimeUnauthorized:
        realtime.sendUnauthorized(m_workspaceId);
        break;
    case Kind::socketTokenRefused:
        realtime.refuseTokenRequests(fault.times);
        realtime.dropAll();
        break;
    case Kind::socketTokensExpired:
        realtime.expireTokens();
        realtime.sendUnauthorized(m_workspaceId);
        break;
    case Kind::accessTokensExpired:
        m_server.sessions().expireAccessTokens();
        break;
    case Kind::slowRenewal:
        m_server.sessions().expireAccessTokens();
        m_server.faults().add({.method = QStringLiteral("POST"),
                               .path = QStringLiteral("/api/oauth/token"),
                               .times = 1,
                               .status = 200,
                               .body = {},
                               .delayMilliseconds = static_cast<int>(fault.delay.count()),
                               .kind = StandIn::FaultKind::slow});
        break;
    case Kind::suspendResume: {
        SystemLifecycle *lifecycle = m_machine.lifecycle();
        if (!lifecycle || m_sleepingFor)
            return;
        m_sleepingFor = fault.delay;
        emit lifecycle->suspending();
        m_sleepTimer.start(goingToSleep);
        break;
    }
    case Kind::changeUnanswered:
        m_server.faults().add({.method = QStringLiteral("POST"),
                               .path = QStringLiteral("/api/v1/inbox/conversations/*"),
                               .times = fault.times,
                               .body = {},
                               .kind = StandIn::FaultKind::unanswered});
        break;
    case Kind::networkLost:
        if (!m_machine.network->online)
            return;
        m_machine.network->online = false;
        realtime.dropAll();
        m_networkTimer.start(fault.delay);
        break;
    }
    ++m_counts[PlannedFault::name(fault.kind)];
}

void FaultInjection::start(StandIn::FaultPlan standing)
{
    m_server.faults().setPlan(std::move(standing));
}

QHash<QString, int> FaultInjection::counts() const
{
    QHash<QString, int> counts = m_counts;
    // What the stand-in answered in place of its routes, the planned route faults included.
    const StandIn::FaultInjector::Counts &answered = m_server.faults().counts();
    for (auto kind = answered.kinds.cbegin(); kind != answered.kinds.cend(); ++kind) {
        if (kind.key() != StandIn::FaultKind::status)
            counts.insert(QStringLiteral("answered ") + StandIn::faultKindName(kind.key()), kind.value());
    }
    for (auto status = answered.statuses.cbegin(); status != answered.statuses.cend(); ++status)
        counts.insert(QStringLiteral("answered %1").arg(status.key()), status.value());
    return counts;
}

void FaultInjection::clear()
{
    m_server.faults().clear();
    m_server.faults().clearPlan();
    m_server.realtime().refuseTokenRequests(0);
    m_sleepTimer.stop();
    wake();
    if (m_networkTimer.isActive()) {
        m_networkTimer.stop();
        reconnect();
    }
}

void FaultInjection::sleep()
{
    // Nothing runs: no timer of the program fires and no socket is read, as on a machine asleep.
    std::this_thread::sleep_for(standingStill);
    wake();
}

void FaultInjection::wake()
{
    if (!m_sleepingFor)
        return;
    const std::chrono::milliseconds slept = *std::exchange(m_sleepingFor, std::nullopt);
    m_machine.clock->advance(slept);
    // The server went on meanwhile: it let the silent sockets go, and the access tokens that
    // outlived their life.
    if (slept >= socketsLostAfter)
        m_server.realtime().dropAll();
    if (slept >= std::chrono::seconds(m_server.sessions().accessTokenLifetime()))
        m_server.sessions().expireAccessTokens();
    if (SystemLifecycle *lifecycle = m_machine.lifecycle())
        emit lifecycle->resumed();
}

void FaultInjection::reconnect()
{
    m_machine.network->online = true;
    if (SystemLifecycle *lifecycle = m_machine.lifecycle())
        emit lifecycle->networkRegained();
}

} // namespace Kestrio::Soak

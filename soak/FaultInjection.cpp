#include "FaultInjection.h"

#include "AgentSessions.h"
#include "FaultInjector.h"
#include "RealtimeHub.h"
#include "StandInServer.h"

#include "Realtime/SystemLifecycle.h"

namespace Kestrio::Soak {

FaultInjection::FaultInjection(StandIn::StandInServer &server, QString workspaceId, QObject *parent)
    : QObject(parent), m_server(server), m_workspaceId(std::move(workspaceId))
{
    m_wakeTimer.setSingleShot(true);
    connect(&m_wakeTimer, &QTimer::timeout, this, &FaultInjection::wake);
}

void FaultInjection::apply(const PlannedFault &fault, SystemLifecycle *lifecycle)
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
    case Kind::suspendResume:
        if (!lifecycle || m_sleeping)
            return;
        m_sleeping = lifecycle;
        emit lifecycle->suspending();
        m_wakeTimer.start(fault.delay);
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
    if (m_wakeTimer.isActive()) {
        m_wakeTimer.stop();
        wake();
    }
}

void FaultInjection::wake()
{
    if (m_sleeping)
        emit m_sleeping->resumed();
    m_sleeping = nullptr;
}

} // namespace Kestrio::Soak

#pragma once

#include "FaultPlan.h"
#include "MachineClock.h"
#include "NetworkLink.h"
#include "PlannedFault.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace StandIn {
class StandInServer;
}

namespace Kestrio {
class SystemLifecycle;
}

namespace Kestrio::Soak {

//! Sets off planned faults on the stand-in and on the program's machine (its clock, its network
//! and the lifecycle of the program running on it), and counts them by kind.
class FaultInjection : public QObject {
    Q_OBJECT

public:
    struct Machine {
        std::shared_ptr<MachineClock> clock;
        std::shared_ptr<NetworkLink::State> network;
        //! The lifecycle of the program running now; null while none runs.
        std::function<SystemLifecycle *()> lifecycle;
    };

    FaultInjection(StandIn::StandInServer &server, QString workspaceId, Machine machine, QObject *parent = nullptr);

    //! A machine asleep does not go to sleep again, nor does a network already down go down.
    void apply(const PlannedFault &fault);
    //! The stand-in draws faults from `standing` for every request from now on.
    void start(StandIn::FaultPlan standing);
    //! Takes back what is still pending: route faults, the standing plan, socket-token refusals, a
    //! sleep, which ends now, and a lost network, which comes back now.
    void clear();

    //! The machine sleeps or has no network: a program started now could not sign in.
    [[nodiscard]] bool machineIsAway() const { return m_sleepingFor.has_value() || !m_machine.network->online; }

    //! By kind name: the faults set off, and the requests the stand-in answered with a fault.
    [[nodiscard]] QHash<QString, int> counts() const;

private:
    void sleep();
    void wake();
    void reconnect();

    StandIn::StandInServer &m_server;
    QString m_workspaceId;
    Machine m_machine;
    QHash<QString, int> m_counts;
    QTimer m_sleepTimer;
    QTimer m_networkTimer;
    //! How long, by the machine's clock, the sleep that is coming lasts.
    std::optional<std::chrono::milliseconds> m_sleepingFor;
};

} // namespace Kestrio::Soak

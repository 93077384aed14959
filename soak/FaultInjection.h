#pragma once

#include "FaultPlan.h"
#include "PlannedFault.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace StandIn {
class StandInServer;
}

namespace Kestrio {
class SystemLifecycle;
}

namespace Kestrio::Soak {

//! Sets off planned faults on the stand-in and on the program's lifecycle, and counts them by kind.
class FaultInjection : public QObject {
    Q_OBJECT

public:
    FaultInjection(StandIn::StandInServer &server, QString workspaceId, QObject *parent = nullptr);

    //! A sleep wakes after its delay, unless the lifecycle is gone by then; a machine asleep does not
    //! go to sleep again.
    void apply(const PlannedFault &fault, SystemLifecycle *lifecycle);
    //! The stand-in draws faults from `standing` for every request from now on.
    void start(StandIn::FaultPlan standing);
    //! Takes back what is still pending: route faults, the standing plan, socket-token refusals, and
    //! a sleep, which ends now.
    void clear();

    //! By kind name: the faults set off, and the requests the stand-in answered with a fault.
    [[nodiscard]] QHash<QString, int> counts() const;

private:
    void wake();

    StandIn::StandInServer &m_server;
    QString m_workspaceId;
    QHash<QString, int> m_counts;
    QTimer m_wakeTimer;
    //! The program's lifecycle while its machine sleeps.
    QPointer<SystemLifecycle> m_sleeping;
};

} // namespace Kestrio::Soak

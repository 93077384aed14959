#pragma once

#include "FaultPlan.h"
#include "PlannedFault.h"

#include <QList>

#include <chrono>

namespace Kestrio::Soak {

//! What goes wrong during a soak run: faults the run sets off, asked once per tick, and faults the
//! stand-in draws by itself for each request of its routes throughout.
class FaultSchedule {
public:
    virtual ~FaultSchedule() = default;

    //! The stand-in's own faults at random, per route and rate, for the whole run.
    [[nodiscard]] virtual StandIn::FaultPlan standingPlan() const = 0;

    //! The faults to set off in a tick that lasted `tick`; usually none.
    [[nodiscard]] virtual QList<PlannedFault> faultsFor(std::chrono::milliseconds tick) = 0;
};

} // namespace Kestrio::Soak

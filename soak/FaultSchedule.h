#pragma once

#include "PlannedFault.h"

#include <QList>

#include <chrono>

namespace Kestrio::Soak {

//! What goes wrong during a soak run, asked once per tick. A schedule of the stand-in's own (per
//! route rates, dropped connections) can take the place of the seeded one behind this.
class FaultSchedule {
public:
    virtual ~FaultSchedule() = default;

    //! The faults to set off in a tick that lasted `tick`; usually none.
    [[nodiscard]] virtual QList<PlannedFault> faultsFor(std::chrono::milliseconds tick) = 0;
};

} // namespace Kestrio::Soak

#pragma once

#include "FaultSchedule.h"
#include "SoakRandom.h"

#include <cstdint>

namespace Kestrio::Soak {

//! Faults at random from the run's seed, with what the stand-in and the program offer today: error
//! answers (at once or after a wait) on the routes the agent's screens use, realtime drops and
//! refusals, expired tokens, and the machine sleeping. About one fault every five seconds.
class SeededFaultSchedule final : public FaultSchedule {
public:
    explicit SeededFaultSchedule(std::uint64_t seed);

    [[nodiscard]] QList<PlannedFault> faultsFor(std::chrono::milliseconds tick) override;

private:
    [[nodiscard]] PlannedFault plan(PlannedFault::Kind kind);

    SoakRandom m_random;
};

} // namespace Kestrio::Soak

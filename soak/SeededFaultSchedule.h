#pragma once

#include "FaultSchedule.h"
#include "SoakRandom.h"

#include <cstdint>

namespace Kestrio::Soak {

//! Faults at random from the run's seed: error answers (at once or after a wait) on the routes the
//! agent's screens use, changes made but never answered, realtime drops, closes and refusals,
//! expired tokens and slow renewals, the machine sleeping and its network lost, about one every
//! four seconds; and, drawn by the stand-in per request of those routes, errors with and without
//! Retry-After, answers cut short or never given (before the route ran or after), and answers
//! later than the client waits. The run asks once per counted tick, so that a seed replays.
class SeededFaultSchedule final : public FaultSchedule {
public:
    explicit SeededFaultSchedule(std::uint64_t seed);

    [[nodiscard]] QList<PlannedFault> faultsFor(std::chrono::milliseconds tick) override;
    [[nodiscard]] StandIn::FaultPlan standingPlan() const override;

private:
    [[nodiscard]] PlannedFault plan(PlannedFault::Kind kind);

    std::uint64_t m_seed;
    SoakRandom m_random;
};

} // namespace Kestrio::Soak

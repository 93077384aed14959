#pragma once

#include "FaultSchedule.h"
#include "SoakRandom.h"

#include <cstdint>

namespace Kestrio::Soak {

//! Faults at random from the run's seed: error answers (at once or after a wait) on the routes the
//! agent's screens use, realtime drops, closes and refusals, expired tokens and slow renewals, and
//! the machine sleeping, about one every five seconds; and, drawn by the stand-in per request of
//! those routes, errors with and without Retry-After, answers cut short or never given, and answers
//! later than the client waits.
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

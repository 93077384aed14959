#pragma once

#include "FaultPlan.h"

#include <random>

namespace StandIn {

//! A fault plan under way: the plan and its random sequence, which each request that a rule
//! matches draws from.
class RandomFaults {
public:
    explicit RandomFaults(FaultPlan plan);

    //! The fault for a request: none unless the first rule that matches it draws one. A request
    //! that no rule matches draws nothing, so that requests outside the plan do not change which
    //! faults the others get.
    [[nodiscard]] std::optional<FaultPlan::Choice> draw(const QString &method, const QString &path);

private:
    FaultPlan m_plan;
    //! Its output, unlike the standard distributions', is the same for a seed on every platform.
    std::mt19937_64 m_generator;
};

} // namespace StandIn

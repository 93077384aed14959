#include "RandomFaults.h"

namespace StandIn {

RandomFaults::RandomFaults(FaultPlan plan) : m_plan(std::move(plan)), m_generator(m_plan.seed)
{
}

std::optional<FaultPlan::Choice> RandomFaults::draw(const QString &method, const QString &path)
{
    const auto rule = std::find_if(m_plan.rules.cbegin(), m_plan.rules.cend(),
                                   [&](const FaultPlan::Rule &each) { return each.requests.matches(method, path); });
    if (rule == m_plan.rules.cend())
        return std::nullopt;
    // The top 53 bits as a number in [0, 1): a rate of 0 never faults, a rate of 1 always does.
    const double uniform = static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
    if (uniform >= rule->rate)
        return std::nullopt;
    quint64 total = 0;
    for (const FaultPlan::Choice &choice : rule->choices)
        total += static_cast<quint64>(choice.weight);
    // The remainder's bias, about total / 2^64, is far below anything a run could notice.
    quint64 pick = m_generator() % total;
    for (const FaultPlan::Choice &choice : rule->choices) {
        if (pick < static_cast<quint64>(choice.weight))
            return choice;
        pick -= static_cast<quint64>(choice.weight);
    }
    Q_UNREACHABLE();
    return std::nullopt;
}

} // namespace StandIn

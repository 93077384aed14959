/*
 * Picks run, wait or fold from the last run time and a pending flag.
 */
#include "QuorvelKit/Realtime/RefreshThrottle.h"

namespace Quorvel {

RefreshThrottle::Decision RefreshThrottle::decide(Clock::time_point now)
{
    if (m_isScheduled)
        return Coalesced{};
    if (m_lastRunAt) {
        const Seconds sinceLastRun = now - *m_lastRunAt;
        if (sinceLastRun < m_minimumInterval) {
            m_isScheduled = true;
            // A 5 s interval and a run 2 s ago give a 3 s delay.
            return After{m_minimumInterval - sinceLastRun};
        }
    }
    m_lastRunAt = now;
    return Now{};
}

void RefreshThrottle::markRan(Clock::time_point ranAt)
{
    m_isScheduled = false;
    m_lastRunAt = ranAt;
}

} // namespace Quorvel

/*
 * Turns an attempt number and a jitter draw into a wait: attempt 3 with jitter 0.5 gives 0.5 ×
 * min(4, 30) = 2 seconds.
 */
#include "QuorvelKit/Realtime/RealtimeBackoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace Quorvel::RealtimeBackoff {

double delay(int attempt, double jitter)
{
    const int exponent = std::clamp(attempt - 1, 0, 16);
    const double cap = std::min(baseDelay * std::ldexp(1.0, exponent), maximumDelay);
    const double factor = std::isnan(jitter) ? 1.0 : std::clamp(jitter, 0.0, 1.0);
    return factor * cap;
}

double randomJitter()
{
    // A double holds integers up to 2^53 exactly, so the conversion rounds nothing.
    constexpr quint64 span = quint64(1) << 53;
    return static_cast<double>(QRandomGenerator::global()->bounded(span + 1)) / static_cast<double>(span);
}

} // namespace Quorvel::RealtimeBackoff

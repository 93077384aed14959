/*
 * Gives each fault kind the fixed words that stand for it in the summary.
 */
#include "PlannedFault.h"

namespace Kestrio::Soak {

QString PlannedFault::name(Kind kind)
{
    // Without a default case a compiler that checks enum switches can point out a kind added later
    // and left unnamed here; keep it so.
    switch (kind) {
    case Kind::serverError:
        return QStringLiteral("server error");
    case Kind::slowFailure:
        return QStringLiteral("slow failure");
    case Kind::realtimeDrop:
        return QStringLiteral("socket dropped");
    case Kind::realtimeClose:
        return QStringLiteral("socket closed");
    case Kind::realtimeUnauthorized:
        return QStringLiteral("socket refused");
    case Kind::socketTokenRefused:
        return QStringLiteral("socket token refused");
    case Kind::socketTokensExpired:
        return QStringLiteral("socket tokens expired");
    case Kind::accessTokensExpired:
        return QStringLiteral("access tokens expired");
    case Kind::slowRenewal:
        return QStringLiteral("slow renewal");
    case Kind::suspendResume:
        return QStringLiteral("sleep and wake");
    case Kind::changeUnanswered:
        return QStringLiteral("change unanswered");
    case Kind::networkLost:
        return QStringLiteral("network lost");
    }
    // Reached only by a value outside the enumerators, such as a cast integer, so the function
    // still returns a string then.
    return QStringLiteral("unknown");
}

} // namespace Kestrio::Soak

/*
 * Maps the push environment to its wire text and back through one constant table, so both
 * directions share the same pairs and cannot drift apart.
 */
#include "QuorvelKit/Accounts/PushEnvironment.h"

#include "QuorvelKit/Networking/WireEnum.h"

namespace Quorvel {

namespace {

constexpr WireEnum<PushEnvironment, 2> environmentTexts({
    {PushEnvironment::sandbox, u"sandbox"},
    {PushEnvironment::production, u"production"},
});

} // namespace

QString rawValue(PushEnvironment environment)
{
    return environmentTexts.toWire(environment);
}

std::optional<PushEnvironment> pushEnvironmentFromRawValue(QStringView rawValue)
{
    return environmentTexts.fromWire(rawValue);
}

} // namespace Quorvel

#include "Accounts/PushEnvironment.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

QString rawValue(PushEnvironment environment)
{
    switch (environment) {
    case PushEnvironment::sandbox:
        return u"sandbox"_s;
    case PushEnvironment::production:
        break;
    }
    return u"production"_s;
}

std::optional<PushEnvironment> pushEnvironmentFromRawValue(QStringView rawValue)
{
    for (const PushEnvironment environment : {PushEnvironment::sandbox, PushEnvironment::production}) {
        if (Quorvel::rawValue(environment) == rawValue)
            return environment;
    }
    return std::nullopt;
}

} // namespace Quorvel

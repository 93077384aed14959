#include "Accounts/PushTokenRegistration.h"

#include "Networking/JSONWriter.h"

namespace Quorvel {

QJsonObject PushTokenRegistration::toJson() const
{
    return JSONWriter()
        .set(u"installId", installId)
        .set(u"token", token)
        .set(u"platform", platform)
        .set(u"environment", rawValue(environment))
        .object();
}

} // namespace Quorvel

/*
 * Writes the registration as a JSON object; the order of the set calls fixes the key order, so
 * keep it when adding fields.
 */
#include "QuorvelKit/Accounts/PushTokenRegistration.h"

#include "QuorvelKit/Networking/OrderedJSONWriter.h"

namespace Quorvel {

QByteArray PushTokenRegistration::toJson() const
{
    return OrderedJSONWriter()
        .set(u"installId", installId)
        .set(u"token", token)
        .set(u"platform", platform)
        .set(u"environment", rawValue(environment))
        .toJson();
}

} // namespace Quorvel

#include "QuorvelKit/Models/AIReplyTrace.h"

namespace Quorvel {

AIReplyTrace::LenientBox AIReplyTrace::LenientBox::read(const QJsonValue &value)
{
    if (!value.isObject())
        return {};
    return {.trace = AIReplyTrace{.raw = JSONValue(value)}};
}

} // namespace Quorvel

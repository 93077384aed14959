#include "QuorvelKit/Models/AISkipRecord.h"

namespace Quorvel {

AISkipRecord::LenientBox AISkipRecord::LenientBox::read(const QJsonValue &value)
{
    if (!value.isObject())
        return {};
    return {.record = AISkipRecord{.raw = JSONValue(value)}};
}

} // namespace Quorvel

/*
 * Reads a message's "metadata" value step by step, returning what has been gathered so far as soon
 * as the value's shape allows nothing more.
 */
#include "QuorvelKit/Models/MessageMetadata.h"

namespace Quorvel {

MessageMetadata MessageMetadata::read(const QJsonValue &member, const MessageSenderType &senderType)
{
    MessageMetadata metadata;
    // Undefined means the key was missing; a null value passes on and counts as included, which
    // makes Message::aiTraceAvailability answer none instead of needsFetch.
    if (member.isUndefined())
        return metadata;
    metadata.included = true;
    if (!member.isObject())
        return metadata;
    const QJsonObject object = member.toObject();
    if (senderType == MessageSenderType::ai) {
        const QJsonValue trace = object.value(u"aiTrace");
        if (!trace.isUndefined() && !trace.isNull())
            metadata.aiTrace = AIReplyTrace::LenientBox::read(trace).trace;
    }
    const QJsonValue skip = object.value(u"aiSkipped");
    if (!skip.isUndefined() && !skip.isNull())
        metadata.aiSkip = AISkipRecord::LenientBox::read(skip).record;
    return metadata;
}

LenientStringElement LenientStringElement::read(const QJsonValue &element)
{
    return {.value = element.isString() ? std::optional<QString>(element.toString()) : std::nullopt};
}

} // namespace Quorvel

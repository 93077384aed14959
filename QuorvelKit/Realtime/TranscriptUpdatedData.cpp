/*
 * Turns an event's loosely typed JSON object into a checked update, or into none when a field does
 * not fit.
 */
#include "QuorvelKit/Realtime/TranscriptUpdatedData.h"

#include "QuorvelKit/Networking/JSONReader.h"

namespace Quorvel {

namespace {

std::optional<qint64> attachmentIndexOf(const QJsonValue &value)
{
    if (value.isString())
        return MessageTranscripts::indexOfKey(value.toString());
    try {
        return JSONCoder<qint64>::decode(value, {});
    } catch (const DecodingError &) {
        // A malformed index becomes none here, so a bad payload is dropped instead of throwing
        // into the event path.
        return std::nullopt;
    }
}

} // namespace

std::optional<TranscriptUpdatedData> TranscriptUpdatedData::fromEventData(const QJsonObject &data)
{
    const QJsonValue conversationId = data.value(u"conversationId");
    const QJsonValue messageId = data.value(u"messageId");
    const QJsonValue status = data.value(u"status");
    const std::optional<qint64> index = attachmentIndexOf(data.value(u"attachmentIndex"));
    // A missing key reads as an undefined value, which is no string, so absent and wrongly typed
    // texts fail alike.
    if (!conversationId.isString() || !messageId.isString() || !status.isString() || !index || *index < 0)
        return std::nullopt;
    return TranscriptUpdatedData{
        .conversationId = conversationId.toString(),
        .messageId = messageId.toString(),
        .attachmentIndex = *index,
        .status = AttachmentTranscript::Status(status.toString()),
    };
}

} // namespace Quorvel

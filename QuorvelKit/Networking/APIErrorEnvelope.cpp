#include "QuorvelKit/Networking/APIErrorEnvelope.h"

#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

namespace Quorvel {

APIErrorEnvelope::Details APIErrorEnvelope::Details::fromJson(const JSONReader &reader)
{
    return {.reason = reader.optional<QString>(u"reason")};
}

APIErrorEnvelope::Body APIErrorEnvelope::Body::fromJson(const JSONReader &reader)
{
    return {
        .code = reader.required<QString>(u"code"),
        .message = reader.required<QString>(u"message"),
        .field = reader.optional<QString>(u"field"),
        .details = reader.optional<Details>(u"details"),
    };
}

APIErrorEnvelope APIErrorEnvelope::fromJson(const JSONReader &reader)
{
    return {.error = reader.required<Body>(u"error")};
}

std::optional<QString> APIErrorEnvelope::reasonOf(const QByteArray &body)
{
    try {
        const auto envelope = QuorvelJSON::decode<APIErrorEnvelope>(body);
        return envelope.error.details ? envelope.error.details->reason : std::nullopt;
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace Quorvel

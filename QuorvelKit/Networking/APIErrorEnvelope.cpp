#include "Networking/APIErrorEnvelope.h"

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

} // namespace Quorvel

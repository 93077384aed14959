/*
 * Decodes the error body from the outside in: envelope, body, details. Only the outer "error"
 * member is required; the members below it are read leniently.
 */
#include "QuorvelKit/Inbox/OrganizeErrorEnvelope.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"

namespace Quorvel {

OrganizeErrorEnvelope::Details OrganizeErrorEnvelope::Details::fromJson(const JSONReader &reader)
{
    return Details{.limit = reader.lenient<qint64>(u"limit"), .max = reader.lenient<qint64>(u"max")};
}

OrganizeErrorEnvelope::Body OrganizeErrorEnvelope::Body::fromJson(const JSONReader &reader)
{
    // A mistyped details member leaves the code and message usable.
    return Body{
        .code = reader.lenient<QString>(u"code"),
        .message = reader.lenient<QString>(u"message"),
        .details = reader.lenient<Details>(u"details"),
    };
}

OrganizeErrorEnvelope OrganizeErrorEnvelope::fromJson(const JSONReader &reader)
{
    return OrganizeErrorEnvelope{.error = reader.required<Body>(u"error")};
}

std::optional<OrganizeErrorEnvelope> OrganizeErrorEnvelope::fromBody(const QByteArray &body)
{
    // A body that does not decode becomes an empty result; exceptions of other types pass through.
    try {
        return QuorvelJSON::decode<OrganizeErrorEnvelope>(body);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace Quorvel

/*
 * Turns the server's upload answer into a ticket a transfer can use. JSON is first read into the
 * Wire form, which keeps optional members optional, and `fromWire` then checks the address and
 * fills in the defaults. Reading and checking are separate steps, so a well-shaped answer can
 * still be refused for its URL.
 */
#include "QuorvelKit/Attachments/UploadTicket.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/URLComponents.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! A storage address for the transfer: well formed as written, https, with a host.
std::optional<QUrl> httpsURL(const QString &text)
{
    const std::optional<URLComponents> components = URLComponents::parse(text);
    // The scheme is lowercased before the comparison, so "HTTPS" passes as well; a missing scheme
    // becomes an empty text and fails like any other.
    if (!components || components->scheme.value_or(QString()).toLower() != u"https" || !components->host
        || components->host->isEmpty())
        return std::nullopt;
    return URLComponents::strictURL(text);
}

//! The address without query and fragment: a pre-signed URL keeps its signature there.
QString withoutQuery(const QString &text)
{
    static const QRegularExpression queryStart(u"[?#]"_s);
    // The earlier of the two marks ends the kept part: "host/a?s=1#x" gives "host/a", and a text
    // with neither comes back whole.
    const qsizetype end = text.indexOf(queryStart);
    return end < 0 ? text : text.left(end);
}

//! An object whose members are all texts.
struct HeaderObject {
    HTTPHeaders values;

    [[nodiscard]] static HeaderObject fromJson(const JSONReader &reader)
    {
        HeaderObject result;
        for (auto it = reader.object().constBegin(); it != reader.object().constEnd(); ++it)
            result.values.insert(it.key(), reader.required<QString>(it.key()));
        return result;
    }
};

} // namespace

UploadTicket::Wire::Upload UploadTicket::Wire::Upload::fromJson(const JSONReader &reader)
{
    // An absent object stays none here and becomes an empty header set only in `fromWire`.
    std::optional<HeaderObject> headers = reader.optional<HeaderObject>(u"headers");
    return Upload{
        .url = reader.required<QString>(u"url"),
        .method = reader.optional<QString>(u"method"),
        .headers = headers ? std::optional(std::move(headers->values)) : std::nullopt,
    };
}

UploadTicket::Wire UploadTicket::Wire::fromJson(const JSONReader &reader)
{
    return Wire{
        .fileId = reader.required<QString>(u"file_id"),
        .publicUrl = reader.required<QString>(u"public_url"),
        .upload = reader.required<Upload>(u"upload"),
        .expiresIn = reader.optional<qint64>(u"expires_in"),
    };
}

UploadTicket UploadTicket::fromWire(Wire wire)
{
    const std::optional<QUrl> url = httpsURL(wire.upload.url);
    // The message quotes the address only after `withoutQuery`, which keeps the signature out of
    // error texts.
    if (!url)
        throw QuorvelError(
            QuorvelError::Decoding{u"上传票据里的 url 不是合法 URL: "_s + withoutQuery(wire.upload.url)});
    return UploadTicket{
        .fileId = std::move(wire.fileId),
        .publicUrl = std::move(wire.publicUrl),
        .uploadURL = *url,
        .method = wire.upload.method.value_or(u"PUT"_s),
        .headers = wire.upload.headers.value_or(HTTPHeaders()),
        .expiresIn = wire.expiresIn.value_or(600),
    };
}

} // namespace Quorvel

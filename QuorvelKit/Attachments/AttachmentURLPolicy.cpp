/*
 * Decides which attachment addresses count as trusted and turns address texts into URLs. The
 * constructor parses the API base and the storage bases into a list of origins with path prefixes.
 * isTrusted takes an address apart with the same origin function, so both sides are compared with
 * lower-case scheme and host and an explicit port. A text is first resolved against the base URL,
 * and one that cannot be resolved is not trusted.
 */
#include "QuorvelKit/Attachments/AttachmentURLPolicy.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

bool isWebScheme(const QString &scheme)
{
    return scheme == u"http" || scheme == u"https";
}

} // namespace

std::optional<AttachmentURLPolicy::TrustedBase> AttachmentURLPolicy::TrustedBase::parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const std::optional<Origin> found = origin(url);
    if (!found)
        return std::nullopt;
    QString prefix = url.path(QUrl::FullyEncoded);
    // The closing slash makes the prefix end at a whole segment: "/pub" becomes "/pub/", which
    // "/public/a" does not start with. An empty path becomes "/".
    if (!prefix.endsWith(u'/'))
        prefix.append(u'/');
    return TrustedBase{.scheme = found->scheme, .host = found->host, .port = found->port, .pathPrefix = prefix};
}

AttachmentURLPolicy::AttachmentURLPolicy(QUrl baseURL, const QStringList &storageBases) : m_baseURL(std::move(baseURL))
{
    // Reads the member because the parameter has been moved from. A base that does not parse adds
    // nothing, and the storage bases are still taken.
    if (std::optional<TrustedBase> api = TrustedBase::parse(m_baseURL.toString(QUrl::FullyEncoded))) {
        // The whole origin of the API server, whatever path its base has.
        api->pathPrefix = u"/"_s;
        m_trustedBases.append(*api);
    }
    for (const QString &text : storageBases) {
        // Equality covers all four fields after parsing, so "/pub" and "/pub/" on one origin count
        // as one base.
        const std::optional<TrustedBase> base = TrustedBase::parse(text);
        if (base && !m_trustedBases.contains(*base))
            m_trustedBases.append(*base);
    }
}

AttachmentURLPolicy AttachmentURLPolicy::forServer(const ServerProfile &server)
{
    return AttachmentURLPolicy(server.apiBaseURL(), server.storagePublicBases());
}

const AttachmentURLPolicy &AttachmentURLPolicy::defaultPolicy()
{
    static const AttachmentURLPolicy policy = forServer(ServerProfile::product());
    return policy;
}

std::optional<QUrl> AttachmentURLPolicy::resolveURL(const QString &text, const QUrl &baseURL)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // A text starting with "//" names its own host, so it is kept out of this branch and then
    // fails below for want of a scheme.
    if (trimmed.startsWith(u'/') && !trimmed.startsWith(u"//")) {
        // A server path: the base's origin with the text's path, query and fragment.
        const QUrl path(trimmed, QUrl::StrictMode);
        if (!path.isValid())
            return std::nullopt;
        return baseURL.resolved(path);
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || !isWebScheme(url.scheme().toLower()))
        return std::nullopt;
    return url;
}

std::optional<AttachmentURLPolicy::Origin> AttachmentURLPolicy::origin(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!isWebScheme(scheme) || !url.userName().isEmpty() || !url.password().isEmpty())
        return std::nullopt;
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty() || host.contains(u'%'))
        return std::nullopt;
    // Filling in the scheme's default port makes an https address with ":443" equal to one without
    // it.
    return Origin{.scheme = scheme, .host = host, .port = url.port(scheme == u"http" ? 80 : 443)};
}

bool AttachmentURLPolicy::hasDotSegment(const QString &encodedPath)
{
    // Split first, then decoded piece by piece: "a/%2E%2e/b" has the middle piece "%2E%2e", which
    // decodes to "..".
    const QStringList pieces = encodedPath.split(u'/');
    return std::any_of(pieces.cbegin(), pieces.cend(), [](const QString &piece) {
        const QString decoded = QUrl::fromPercentEncoding(piece.toUtf8());
        return decoded == u"." || decoded == u"..";
    });
}

QString AttachmentURLPolicy::displayHost(const QUrl &url)
{
    QString host = url.host(QUrl::FullyEncoded).toLower();
    if (host.isEmpty())
        return url.toString(QUrl::FullyEncoded);
    const bool http = url.scheme().toLower() == u"http";
    // Here -1 marks an address without a port. Schemes other than http are all measured against
    // 443 below.
    const int port = url.port(-1);
    if (port < 0 || (http && port == 80) || (!http && port == 443))
        return host;
    return host + u':' + QString::number(port);
}

bool AttachmentURLPolicy::isTrusted(const QUrl &url) const
{
    const std::optional<Origin> found = origin(url);
    if (!found)
        return false;
    const QString path = url.path(QUrl::FullyEncoded);
    if (hasDotSegment(path))
        return false;
    // The size test rules out the base itself: under "/pub/" the path "/pub/" fails and "/pub/a"
    // passes.
    return std::any_of(m_trustedBases.cbegin(), m_trustedBases.cend(), [&](const TrustedBase &base) {
        return base.scheme == found->scheme && base.host == found->host && base.port == found->port
            && path.startsWith(base.pathPrefix) && path.size() > base.pathPrefix.size();
    });
}

bool AttachmentURLPolicy::isTrusted(const std::optional<QString> &text) const
{
    if (!text)
        return false;
    const std::optional<QUrl> url = resolveURL(*text, m_baseURL);
    return url && isTrusted(*url);
}

namespace AttachmentLocation {

std::optional<QUrl> resolvedURL(const Attachment &attachment, const QUrl &baseURL)
{
    return AttachmentURLPolicy::resolveURL(attachment.url, baseURL);
}

std::optional<QUrl> resolvedThumbnailURL(const Attachment &attachment, const QUrl &baseURL)
{
    if (!attachment.thumbnailUrl)
        return std::nullopt;
    return AttachmentURLPolicy::resolveURL(*attachment.thumbnailUrl, baseURL);
}

bool isTrusted(const Attachment &attachment, const AttachmentURLPolicy &policy)
{
    // The optional selects the overload that resolves the text against the policy's base, so
    // server paths work too.
    return policy.isTrusted(std::optional(attachment.url));
}

bool isTrusted(const Attachment &attachment, const ServerProfile &server)
{
    // Builds a policy on each call; a caller with many attachments can build one and use the other
    // overload.
    return isTrusted(attachment, AttachmentURLPolicy::forServer(server));
}

} // namespace AttachmentLocation

} // namespace Quorvel

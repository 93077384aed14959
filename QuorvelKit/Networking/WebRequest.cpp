#include "QuorvelKit/Networking/WebRequest.h"

#include "QuorvelKit/Networking/QuorvelError.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

QNetworkRequest webRequest(const QUrl &url, QNetworkRequest::RedirectPolicy redirects)
{
    if (!url.isValid() || url.isRelative())
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::badURL, u"bad URL"_s});
    // The manager also reads and writes local files (file:, qrc:); a URL that came from a server
    // must never reach those.
    if (url.scheme() != u"https" && url.scheme() != u"http")
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::unsupportedURL, u"unsupported URL"_s});

    QNetworkRequest result(url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    result.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Over HTTP/1.1 a change whose connection breaks fails instead of going out again (see
    // URLSessionTransport); HTTP/2 streams give no such promise, so it is never negotiated.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return result;
}

} // namespace Quorvel

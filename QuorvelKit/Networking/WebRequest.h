#pragma once

#include <QNetworkRequest>
#include <QUrl>

namespace Quorvel {

//! The request the kit sends to a web server for a URL: only an absolute http or https URL
//! (otherwise QuorvelError, transport badURL or unsupportedURL), with no cookies sent or kept and
//! no cache read or filled, over HTTP/1.1, following redirects as `redirects` says.
[[nodiscard]] QNetworkRequest webRequest(const QUrl &url, QNetworkRequest::RedirectPolicy redirects);

} // namespace Quorvel

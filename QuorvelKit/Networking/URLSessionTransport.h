#pragma once

#include "QuorvelKit/Networking/HTTPTransport.h"
#include "QuorvelKit/Networking/UploadProgressTransport.h"

#include <QPointer>

#include <chrono>

class QNetworkAccessManager;

namespace Quorvel {

//! The HTTPTransport over the app's one QNetworkAccessManager (its network session). HEAD goes out
//! through head(), every other verb through sendCustomRequest; no cookies are sent or kept, and redirects are never
//! followed, so a request (and the bearer token it carries) never leaves the host it was built for:
//! a 3xx comes back as the response. Only http and https URLs are sent. A load that sees no
//! traffic for `inactivityTimeout` fails as timed out. Only GET, HEAD and OPTIONS may be sent again
//! by Qt when a connection closes before the answer; any other request then fails, always
//! announces its body's length (0 without one) and goes out on a connection opened for the changes
//! under way, never on one left idle. Everything goes over HTTP/1.1. The manager must outlive the
//! requests.
class URLSessionTransport final : public HTTPTransport, public UploadProgressTransport {
public:
    static constexpr std::chrono::milliseconds defaultInactivityTimeout{60'000};

    explicit URLSessionTransport(QNetworkAccessManager &session,
                                 std::chrono::milliseconds inactivityTimeout = defaultInactivityTimeout);

    [[nodiscard]] QCoro::Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop = {}) override;
    //! Kept in the manager's pool of connections, which the requests to that server then use.
    void preconnect(const QUrl &server) override;
    //! Progress is told on the manager's thread, at most once per report of the network stack.
    [[nodiscard]] QCoro::Task<HTTPResponse> upload(HTTPRequest request, UploadProgress progress,
                                                   std::stop_token stop = {}) override;

private:
    [[nodiscard]] QCoro::Task<HTTPResponse> perform(HTTPRequest request, UploadProgress progress, std::stop_token stop);

    QPointer<QNetworkAccessManager> m_session;
    std::chrono::milliseconds m_inactivityTimeout;
};

} // namespace Quorvel

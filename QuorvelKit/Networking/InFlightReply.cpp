#include "QuorvelKit/Networking/InFlightReply.h"

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

URLErrorCode urlErrorCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return URLErrorCode::cancelled;
    case QNetworkReply::TimeoutError:
        return URLErrorCode::timedOut;
    case QNetworkReply::HostNotFoundError:
        return URLErrorCode::cannotFindHost;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return URLErrorCode::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionClosedError:
        return URLErrorCode::networkConnectionLost;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return URLErrorCode::notConnectedToInternet;
    case QNetworkReply::SslHandshakeFailedError:
        return URLErrorCode::secureConnectionFailed;
    case QNetworkReply::ProtocolUnknownError:
        return URLErrorCode::unsupportedURL;
    case QNetworkReply::ProtocolFailure:
    // Only requests that follow redirects meet these: a redirect their policy refuses, or a loop,
    // is the server answering wrongly.
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return URLErrorCode::badServerResponse;
    default:
        return URLErrorCode::unknown;
    }
}

} // namespace

//! Aborts a reply after a stretch without traffic in either direction, and remembers having done so,
//! so that the abort is reported as a time-out rather than as a cancellation.
class InFlightReply::Watchdog final : public QObject {
public:
    Watchdog(QNetworkReply *reply, std::chrono::milliseconds limit) : QObject(reply)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(limit);
        connect(&m_timer, &QTimer::timeout, this, [this, reply] {
            m_fired = true;
            reply->abort();
        });
        const auto restart = qOverload<>(&QTimer::start);
        connect(reply, &QNetworkReply::metaDataChanged, &m_timer, restart);
        connect(reply, &QNetworkReply::downloadProgress, &m_timer, restart);
        connect(reply, &QNetworkReply::uploadProgress, &m_timer, restart);
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        m_timer.start();
    }

    [[nodiscard]] bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    bool m_fired = false;
};

// Queued: the stop may be requested from any thread, and an abort made inside the request would
// resume the awaiting caller before request_stop() returns.
void InFlightReply::AbortQueued::operator()() const
{
    QMetaObject::invokeMethod(reply, "abort", Qt::QueuedConnection);
}

InFlightReply::InFlightReply(QNetworkReply *reply, std::chrono::milliseconds inactivityTimeout,
                             const std::stop_token &stop)
    : m_reply(reply), m_watchdog(new Watchdog(reply, inactivityTimeout)), m_abortOnStop(stop, AbortQueued{reply})
{
}

QuorvelError InFlightReply::failure() const
{
    if (m_watchdog->fired())
        return QuorvelError(QuorvelError::Transport{URLErrorCode::timedOut, u"The request timed out."_s});
    if (m_reply->error() == QNetworkReply::OperationCanceledError)
        return QuorvelError::cancelled();
    return QuorvelError(QuorvelError::Transport{urlErrorCode(m_reply->error()), m_reply->errorString()});
}

} // namespace Quorvel

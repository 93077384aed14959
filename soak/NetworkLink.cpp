/*
 * Wraps another transport and decides per request, from a flag held elsewhere, whether to hand the
 * request on or to throw.
 */
#include "NetworkLink.h"

#include "QuorvelKit/Networking/QuorvelError.h"

namespace Kestrio::Soak {

NetworkLink::NetworkLink(std::shared_ptr<Quorvel::HTTPTransport> inner, std::shared_ptr<const State> state)
    : m_inner(std::move(inner)), m_state(std::move(state))
{
}

QCoro::Task<Quorvel::HTTPResponse> NetworkLink::send(Quorvel::HTTPRequest request, std::stop_token stop)
{
    // Read once, before the hand-over: a request already with the inner transport is not stopped
    // here when the flag falls later.
    if (!m_state->online) {
        throw Quorvel::QuorvelError(Quorvel::QuorvelError::Transport{Quorvel::URLErrorCode::notConnectedToInternet,
                                                                     QStringLiteral("the network is down")});
    }
    co_return co_await m_inner->send(std::move(request), std::move(stop));
}

void NetworkLink::preconnect(const QUrl &server)
{
    if (m_state->online)
        m_inner->preconnect(server);
}

} // namespace Kestrio::Soak

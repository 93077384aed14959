/*
 * Makes a new socket per call; its constructor already starts connecting, so no separate open
 * follows.
 */
#include "QuorvelKit/Realtime/WebSocketRealtimeSocketFactory.h"

#include "QuorvelKit/Realtime/WebSocketRealtimeSocket.h"

namespace Quorvel {

std::shared_ptr<RealtimeSocket> WebSocketRealtimeSocketFactory::makeSocket(const QUrl &url)
{
    return std::make_shared<WebSocketRealtimeSocket>(url);
}

} // namespace Quorvel

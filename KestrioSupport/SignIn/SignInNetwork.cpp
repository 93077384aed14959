#include "SignIn/SignInNetwork.h"

#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QNetworkAccessManager>

namespace Kestrio::SignInNetwork {

std::shared_ptr<Quorvel::HTTPTransport> transport(std::chrono::milliseconds timeout)
{
    // Made on first use and kept for the process: transports hold on to it.
    static auto *session = new QNetworkAccessManager();
    return std::make_shared<Quorvel::URLSessionTransport>(*session, timeout);
}

} // namespace Kestrio::SignInNetwork

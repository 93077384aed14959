#pragma once

#include "SessionFixture.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace AppTest {

//! What most tests against the stand-in start from: a session over HTTPS to the stand-in, restored
//! as at the program's start and signed in to Harbor. Settling it and signing out are left to the
//! test. The server is described as one typed in by hand (no storage of its own). A test whose
//! realtime store must see the sign-in takes a LiveHarborSession instead.
class HarborSession : public SessionFixture {
public:
    HarborSession(QNetworkAccessManager &network, const QUrl &standInBaseUrl)
        : SessionFixture(std::make_shared<Quorvel::URLSessionTransport>(network))
    {
        Kestrio::Testing::waitForTask(session->restore());
        signInToHarbor(standInBaseUrl);
    }
};

} // namespace AppTest

#pragma once

#include "SessionFixture.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace AppTest {

//! What a test of the program's window needs: a session restored as at a start and signed in to
//! Harbor on the stand-in, with the realtime store that the window's QML reads registered for it
//! (and unregistered when it goes). Signing out is left to the test. Without a profile, the server
//! is described as one typed in by hand (no storage of its own).
class LiveHarborSession {
public:
    //! `aiConsent` is the session's AI consent gate from its start; without one it lets every
    //! request through.
    LiveHarborSession(QNetworkAccessManager &network, const QUrl &standInBaseUrl,
                      const std::optional<Quorvel::ServerProfile> &profile = std::nullopt,
                      std::shared_ptr<const Quorvel::AIConsentChecking> aiConsent
                      = std::make_shared<Quorvel::FixedAIConsent>(true))
        : fixture(std::make_shared<Quorvel::URLSessionTransport>(network),
                  std::make_shared<Quorvel::InMemoryAccountVault>(), std::move(aiConsent))
    {
        Kestrio::RealtimeStore::setQmlInstance(&realtime);
        Kestrio::Testing::waitForTask(fixture.session->restore());
        fixture.signInToHarbor(standInBaseUrl, profile);
    }
    ~LiveHarborSession() { Kestrio::RealtimeStore::setQmlInstance(nullptr); }
    LiveHarborSession(const LiveHarborSession &) = delete;
    LiveHarborSession &operator=(const LiveHarborSession &) = delete;

    SessionFixture fixture;
    Kestrio::SystemLifecycle lifecycle;
    Kestrio::RealtimeStore realtime{Kestrio::RealtimeStore::dependenciesFor(*fixture.session, lifecycle)};
};

} // namespace AppTest

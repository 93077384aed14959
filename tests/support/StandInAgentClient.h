#pragma once

#include "StandInFixture.h"
#include "WaitForTask.h"

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/DeviceInfo.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"

#include <QNetworkAccessManager>

namespace Kestrio::Testing {

//! An APIClient signed in to the stand-in as one of its demo agents (password "harbor-demo-2026"),
//! over a real TLS transport on `network`; no AI consent is given.
inline Quorvel::APIClient standInAgentClient(StandInFixture &standIn, QNetworkAccessManager &network,
                                             const QString &email)
{
    using namespace Qt::Literals::StringLiterals;
    const auto transport = std::make_shared<Quorvel::URLSessionTransport>(network);
    const auto manager
        = Quorvel::AuthManager::create(transport, std::make_shared<Quorvel::InMemoryTokenStore>(), standIn.baseUrl());
    const Quorvel::DeviceInfo device{.installId = u"install-1"_s,
                                     .name = u"Desk"_s,
                                     .model = std::nullopt,
                                     .platform = u"linux"_s,
                                     .appVersion = std::nullopt};
    waitForTask(manager->login(email, u"harbor-demo-2026"_s, std::nullopt, device));
    return Quorvel::APIClient(transport, manager, std::nullopt, std::make_shared<Quorvel::FixedAIConsent>(false));
}

} // namespace Kestrio::Testing

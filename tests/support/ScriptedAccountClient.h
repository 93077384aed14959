#pragma once

#include "ScriptedHTTPTransport.h"

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/FixedAIConsent.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"

#include <QDateTime>

#include <memory>

namespace Kestrio::Testing {

//! An APIClient for one signed-in account of the custom server https://help.example.com whose
//! access token "access-1" is valid for ten minutes from `now`; every request goes to `transport`
//! with that token, and AI consent is as given (none by default).
inline Quorvel::APIClient scriptedAccountClient(std::shared_ptr<Quorvel::HTTPTransport> transport, const QDateTime &now,
                                                bool aiConsent = false)
{
    using namespace Qt::Literals::StringLiterals;
    auto store = std::make_shared<Quorvel::InMemoryTokenStore>(Quorvel::TokenPair{
        .accessToken = u"access-1"_s,
        .refreshToken = u"refresh-1"_s,
        .accessTokenExpiresAt = now.addSecs(600),
        .refreshEndpoint = std::nullopt,
    });
    auto manager = Quorvel::AuthManager::create(
        transport, std::move(store), Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://help.example.com"_s)),
        [now] { return now; });
    return Quorvel::APIClient(std::move(transport), std::move(manager), std::nullopt,
                              std::make_shared<Quorvel::FixedAIConsent>(aiConsent));
}

} // namespace Kestrio::Testing

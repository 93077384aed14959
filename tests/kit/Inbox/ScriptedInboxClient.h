#pragma once

#include "AccountTestSupport.h"
#include "ScriptedHTTPTransport.h"

#include "Networking/APIClient.h"
#include "Networking/AuthManager.h"
#include "Networking/FixedAIConsent.h"
#include "Networking/FixedAuthSource.h"
#include "Networking/InMemoryTokenStore.h"

#include <QJsonDocument>

#include <memory>

namespace InboxTest {

//! An APIClient signed in to https://help.example.com over the given transport.
inline Quorvel::APIClient scriptedClient(const std::shared_ptr<Quorvel::HTTPTransport> &transport)
{
    QDateTime now = AccountTest::at(2);
    const auto store
        = std::make_shared<Quorvel::InMemoryTokenStore>(Quorvel::TokenPair{.accessToken = QStringLiteral("access-1"),
                                                                           .refreshToken = QStringLiteral("refresh-1"),
                                                                           .accessTokenExpiresAt = now.addSecs(600),
                                                                           .refreshEndpoint = std::nullopt});
    const auto manager
        = Quorvel::AuthManager::create(transport, store, AccountTest::customServer(), [now] { return now; });
    return Quorvel::APIClient(transport, std::make_shared<Quorvel::FixedAuthSource>(manager), std::nullopt,
                              std::make_shared<Quorvel::FixedAIConsent>(false));
}

inline Quorvel::HTTPResponse answer(int status, const QByteArray &body = {})
{
    return Quorvel::HTTPResponse{.statusCode = status, .headers = {}, .body = body};
}

//! The request's path and query as sent on the wire.
inline QString target(const Quorvel::HTTPRequest &request)
{
    return request.url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

inline QJsonObject bodyObject(const Quorvel::HTTPRequest &request)
{
    return request.body ? QJsonDocument::fromJson(*request.body).object() : QJsonObject();
}

} // namespace InboxTest

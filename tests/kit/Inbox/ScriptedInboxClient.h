#pragma once

#include "AccountTestSupport.h"
#include "ScriptedAccountClient.h"

#include "QuorvelKit/Networking/APIClient.h"

#include <QJsonDocument>

#include <memory>

namespace InboxTest {

//! An APIClient signed in to https://help.example.com over the given transport.
inline Quorvel::APIClient scriptedClient(std::shared_ptr<Quorvel::HTTPTransport> transport)
{
    return Kestrio::Testing::scriptedAccountClient(std::move(transport), AccountTest::at(2));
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

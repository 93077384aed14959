#pragma once

// Values and helpers shared by the tests of sign-in, tokens and the request pipeline.

#include "KitTestValues.h"
#include "TaskFailure.h"

#include "QuorvelKit/Networking/HTTPResponse.h"
#include "QuorvelKit/Networking/InMemoryTokenStore.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QCoroTask>
#include <QUrlQuery>

namespace AuthTest {

using namespace Qt::Literals::StringLiterals;

//! A custom server on https://help.example.com.
inline Quorvel::ServerProfile helpDesk()
{
    return Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://help.example.com"_s));
}

inline const QDateTime &fixedNow()
{
    static const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    return now;
}

inline Quorvel::TokenPair tokens(const QString &access, const QString &refresh = u"refresh-1"_s,
                                 const QDateTime &expiresAt = fixedNow().addSecs(600),
                                 std::optional<QUrl> endpoint = std::nullopt)
{
    return {.accessToken = access,
            .refreshToken = refresh,
            .accessTokenExpiresAt = expiresAt,
            .refreshEndpoint = std::move(endpoint)};
}

inline Quorvel::HTTPResponse answer(int status, const QByteArray &body = "{}", Quorvel::HTTPHeaders headers = {})
{
    return {.statusCode = status, .headers = std::move(headers), .body = body};
}

inline QByteArray tokenAnswer(const QString &access, const QString &refresh, int expiresIn = 900)
{
    return QStringLiteral(R"({"access_token":"%1","refresh_token":"%2","expires_in":%3})")
        .arg(access, refresh)
        .arg(expiresIn)
        .toUtf8();
}

using Kestrio::Testing::failureOf;
using Kestrio::Testing::waitForTask;

//! The QuorvelError a task ends with; when it succeeds, a transport error that says so.
template<typename T>
Quorvel::QuorvelError quorvelErrorOf(QCoro::Task<T> task)
{
    return failureOf<Quorvel::QuorvelError>(std::move(task))
        .value_or(Quorvel::QuorvelError(
            Quorvel::QuorvelError::Transport{Quorvel::URLErrorCode::unknown, u"no error at all"_s}));
}

//! The fields of a form body, decoded as a server decodes them.
inline QMap<QString, QString> formFields(const QByteArray &body)
{
    QMap<QString, QString> fields;
    const QUrlQuery query(QString::fromUtf8(QByteArray(body).replace('+', ' ')));
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.insert(name, value);
    return fields;
}

} // namespace AuthTest

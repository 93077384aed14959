#include "QuorvelKit/Networking/OAuthTokenResponse.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr qint64 defaultLifetime = 3600; // seconds

// The first of two keys that holds a value; a wrong type under the first key fails at once.
template<typename T>
std::optional<T> eitherKey(const JSONReader &reader, QStringView first, QStringView second)
{
    if (std::optional<T> value = reader.optional<T>(first))
        return value;
    return reader.optional<T>(second);
}

QString requiredToken(const JSONReader &reader, QStringView first, QStringView second)
{
    if (std::optional<QString> token = eitherKey<QString>(reader, first, second))
        return *std::move(token);
    throw DecodingError(reader.pathTo(first), u"续期响应缺少 "_s + first.toString() + u" / "_s + second.toString());
}

} // namespace

OAuthTokenResponse OAuthTokenResponse::fromJson(const JSONReader &reader)
{
    QString accessToken = requiredToken(reader, u"access_token", u"accessToken");
    QString refreshToken = requiredToken(reader, u"refresh_token", u"refreshToken");
    QString tokenType = u"Bearer"_s;
    try {
        if (std::optional<QString> type = eitherKey<QString>(reader, u"token_type", u"tokenType"))
            tokenType = *std::move(type);
    } catch (const DecodingError &) {
        // An unreadable token type is not worth losing the tokens over.
    }
    const qint64 expiresIn = eitherKey<qint64>(reader, u"expires_in", u"expiresIn").value_or(defaultLifetime);
    return {
        .accessToken = std::move(accessToken),
        .refreshToken = std::move(refreshToken),
        .tokenType = std::move(tokenType),
        .expiresIn = expiresIn,
        .scope = reader.optional<QString>(u"scope"),
    };
}

} // namespace Quorvel

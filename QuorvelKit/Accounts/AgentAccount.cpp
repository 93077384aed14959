/*
 * Converts an account to its stored JSON object and back. Reading takes each field through the
 * reader, while the dates and the server address go through helpers that throw a DecodingError
 * naming the key's path, so an account is read whole or not at all. Writing uses the same keys, so
 * a key changed on one side has to change on the other.
 */
#include "QuorvelKit/Accounts/AgentAccount.h"

#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/ServerDirectory.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Stored dates stay within the years QDateTime and every JSON reader handle exactly (0001–9999).
constexpr double earliestStoredMilliseconds = -62135596800000.0;
constexpr double latestStoredMilliseconds = 253402300799999.0;

QDateTime storedDate(const JSONReader &reader, QStringView key)
{
    const double milliseconds = reader.required<double>(key);
    // NaN compares false with both bounds, so without the finite test it would pass the range
    // check and reach llround, which has no defined answer for it.
    if (!std::isfinite(milliseconds) || milliseconds < earliestStoredMilliseconds
        || milliseconds > latestStoredMilliseconds)
        throw DecodingError(reader.pathTo(key), u"is not a date in milliseconds since 1970"_s);
    // QDateTime keeps whole milliseconds; a stored fraction is rounded.
    return QDateTime::fromMSecsSinceEpoch(std::llround(milliseconds), Qt::UTC);
}

ServerProfile storedServer(const JSONReader &reader, const ServerDirectory &directory)
{
    static constexpr QStringView key = u"serverBaseURL";
    const std::optional<QString> text = reader.optional<QString>(key);
    if (!text)
        return ServerProfile::product();
    const QUrl url(*text, QUrl::StrictMode);
    std::optional<ServerProfile> profile;
    if (url.isValid() && !url.isRelative())
        profile = ServerProfile::forBaseURL(url, directory);
    // An address that is malformed, relative or not resolved to a profile is an error. Falling
    // back to the product's server here would tie the account to a server it never signed in to.
    if (!profile)
        throw DecodingError(reader.pathTo(key), u"认不出这个账号的服务器地址"_s);
    return *std::move(profile);
}

} // namespace

QString AgentAccount::workspaceDisplayName() const
{
    // A name of blanks alone counts as missing: "  " gives the slug, " Acme " gives "Acme".
    const QString trimmed = workspaceName.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? workspaceSlug : trimmed;
}

std::optional<QUrl> AgentAccount::serverBaseURL() const
{
    if (server.isKestrio())
        return std::nullopt;
    return server.apiBaseURL();
}

AgentAccount AgentAccount::fromJson(const JSONReader &reader, const ServerDirectory &directory)
{
    return {
        .id = reader.required<QString>(u"id"),
        .userId = reader.optional<QString>(u"userId"),
        .tenantId = reader.optional<QString>(u"tenantId"),
        .email = reader.required<QString>(u"email"),
        .name = reader.required<QString>(u"name"),
        .workspaceSlug = reader.required<QString>(u"workspaceSlug"),
        .workspaceName = reader.optional<QString>(u"workspaceName"),
        .addedAt = storedDate(reader, u"addedAt"),
        .lastActiveAt = storedDate(reader, u"lastActiveAt"),
        .server = storedServer(reader, directory),
    };
}

QJsonObject AgentAccount::toJson() const
{
    JSONWriter writer;
    writer.set(u"id", id)
        .set(u"userId", userId)
        .set(u"tenantId", tenantId)
        .set(u"email", email)
        .set(u"name", name)
        .set(u"workspaceSlug", workspaceSlug)
        .set(u"workspaceName", workspaceName)
        .set(u"addedAt", addedAt.toMSecsSinceEpoch())
        .set(u"lastActiveAt", lastActiveAt.toMSecsSinceEpoch());
    // The id is written under the address key and storedServer parses it back as an absolute URL,
    // so it has to keep that form.
    if (!server.isKestrio())
        writer.set(u"serverBaseURL", server.id());
    return writer.object();
}

} // namespace Quorvel

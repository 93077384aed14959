/*
 * Converts a custom server between a live profile, a plain record and JSON, and edits lists of
 * such records. The id is the encoded text of the API base, and the list functions match on it
 * alone, so two records with one address are the same server whatever their names. Rebuilding a
 * profile runs the address checks again, which is why it can fail for a record that was once
 * accepted.
 */
#include "QuorvelKit/Accounts/SavedServer.h"

#include "QuorvelKit/Accounts/ServerName.h"
#include "QuorvelKit/Networking/JSONWriter.h"
#include "QuorvelKit/Networking/ServerHostKey.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <algorithm>

namespace Quorvel {

SavedServer SavedServer::fromProfile(const QString &name, const ServerProfile &profile)
{
    const QUrl &base = profile.apiBaseURL();
    // The full address text is the last resort, for a base that yields no host key.
    return SavedServer{
        .name = sanitizedServerName(name).value_or(serverHostKey(base).value_or(base.toString(QUrl::FullyEncoded))),
        .apiBaseURL = base,
        .relatedHosts = profile.relatedHosts(),
        .storagePublicBases = profile.storagePublicBases(),
        .siteURL = profile.webSiteURL(),
    };
}

QString SavedServer::id() const
{
    return apiBaseURL.toString(QUrl::FullyEncoded);
}

std::optional<ServerProfile> SavedServer::profile() const
{
    return ServerProfile::custom(apiBaseURL, relatedHosts, storagePublicBases, siteURL, name);
}

QString SavedServer::hostLabel() const
{
    if (siteURL) {
        if (std::optional<QString> key = serverHostKey(*siteURL))
            return *key;
    }
    return serverHostKey(apiBaseURL).value_or(id());
}

QJsonObject SavedServer::toJson() const
{
    return JSONWriter()
        .set(u"name", name)
        .set(u"apiBaseURL", apiBaseURL)
        .set(u"relatedHosts", relatedHosts)
        .set(u"storagePublicBases", storagePublicBases)
        .set(u"siteURL", siteURL)
        .object();
}

SavedServer SavedServer::fromJson(const JSONReader &reader)
{
    // The site alone may be missing; the other four fields must be present for the record to
    // decode.
    return SavedServer{
        .name = reader.required<QString>(u"name"),
        .apiBaseURL = reader.required<QUrl>(u"apiBaseURL"),
        .relatedHosts = reader.required<QStringList>(u"relatedHosts"),
        .storagePublicBases = reader.required<QStringList>(u"storagePublicBases"),
        .siteURL = reader.optional<QUrl>(u"siteURL"),
    };
}

void upsertSavedServer(QList<SavedServer> &servers, const SavedServer &server)
{
    // Matching by id lets a changed name or host list update the entry instead of adding a second
    // one.
    const auto found = std::find_if(servers.begin(), servers.end(),
                                    [&server](const SavedServer &saved) { return saved.id() == server.id(); });
    if (found == servers.end())
        servers.append(server);
    else
        *found = server;
}

bool renameSavedServer(QList<SavedServer> &servers, const QString &id, const QString &name)
{
    const std::optional<QString> sanitized = sanitizedServerName(name);
    if (!sanitized)
        return false;
    const auto found
        = std::find_if(servers.begin(), servers.end(), [&id](const SavedServer &saved) { return saved.id() == id; });
    if (found == servers.end())
        return false;
    // The id comes from the address, so it stays valid after a rename.
    found->name = *sanitized;
    return true;
}

void removeSavedServer(QList<SavedServer> &servers, const QString &id)
{
    servers.removeIf([&id](const SavedServer &saved) { return saved.id() == id; });
}

} // namespace Quorvel

/*
 * Maps a JSON object onto the description's fields, asking for the API base as required and
 * everything else as optional, so a server that sends only its API base still yields a
 * description.
 */
#include "QuorvelKit/Accounts/ServerInfo.h"

namespace Quorvel {

ServerInfo ServerInfo::fromJson(const JSONReader &reader)
{
    return {
        .version = reader.optional<qint64>(u"version"),
        .apiBaseUrl = reader.required<QString>(u"apiBaseUrl"),
        .relatedHosts = reader.optional<QStringList>(u"relatedHosts"),
        .storagePublicBases = reader.optional<QStringList>(u"storagePublicBases"),
        .siteUrl = reader.optional<QString>(u"siteUrl"),
        .tokenEndpoint = reader.optional<QString>(u"tokenEndpoint"),
        .wsUrl = reader.optional<QString>(u"wsUrl"),
        .passwordLogin = reader.optional<bool>(u"passwordLogin"),
    };
}

} // namespace Quorvel

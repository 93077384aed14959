/*
 * Stores the custom servers as a JSON array in QSettings and repairs them while reading. Each
 * element is decoded, turned into a profile, normalised, renamed if needed and checked for
 * duplicates, in that order, because the later steps rely on the corrected address.
 */
#include "QuorvelKit/Accounts/SavedServerStore.h"

#include "QuorvelKit/Accounts/ServerName.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QSettings>

#include <algorithm>

namespace Quorvel {

namespace {

std::optional<QJsonArray> storedArray(const QVariant &value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    try {
        const QJsonValue json = QuorvelJSON::parse(value.toByteArray());
        return json.isArray() ? std::optional(json.toArray()) : std::nullopt;
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

// Elements are decoded one at a time, so a broken record is skipped without losing its neighbours.
std::optional<SavedServer> decoded(const QJsonValue &element)
{
    try {
        return JSONCoder<SavedServer>::decode(element, {});
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace

SavedServerStore::SavedServerStore(QSettings &settings, QString key) : m_settings(&settings), m_key(std::move(key))
{
}

QList<SavedServer> SavedServerStore::load() const
{
    QList<SavedServer> servers;
    const std::optional<QJsonArray> array = storedArray(m_settings->value(m_key));
    if (!array)
        return servers;
    for (const QJsonValue element : *array) {
        std::optional<SavedServer> server = decoded(element);
        if (!server)
            continue;
        const std::optional<ServerProfile> profile = server->profile();
        if (!profile)
            continue;
        // Compared with the address as stored, before QUrl has tidied it up.
        const QString storedBase = element.toObject().value(u"apiBaseURL").toString();
        // A difference means the stored address was not in normal form; the record is then rebuilt
        // so that its address, hosts and site all come from the profile.
        if (profile->id() != storedBase)
            server = SavedServer::fromProfile(server->name, *profile);
        if (looksLikeProductServer(server->name))
            server->name = server->hostLabel();
        // Two spellings of one address may have become equal by now; the one stored first is kept.
        const bool known = std::any_of(servers.cbegin(), servers.cend(),
                                       [&server](const SavedServer &kept) { return kept.id() == server->id(); });
        if (!known)
            servers.append(*std::move(server));
    }
    return servers;
}

void SavedServerStore::save(const QList<SavedServer> &servers)
{
    // The whole array is replaced, so a server absent from the given list is gone from the
    // settings.
    m_settings->setValue(m_key, QuorvelJSON::encode(servers));
}

} // namespace Quorvel

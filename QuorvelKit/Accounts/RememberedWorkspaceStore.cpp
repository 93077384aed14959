/*
 * Keeps one workspace choice per server in QSettings, and beside it the address of the last server
 * used. Both entries hang off the same base key: the choice under a name derived from the server,
 * the address under a ".server" suffix. Saving a choice updates both, and writes under the current
 * key only; the older keys are read and cleared but not written.
 */
#include "QuorvelKit/Accounts/RememberedWorkspaceStore.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/ServerDirectory.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

std::optional<WorkspaceChoice> storedChoice(const QVariant &value)
{
    // A value of another type counts as absent instead of being converted.
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    try {
        WorkspaceChoice choice = QuorvelJSON::decode<WorkspaceChoice>(value.toByteArray());
        return choice.slug.isEmpty() ? std::nullopt : std::optional(std::move(choice));
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace

RememberedWorkspaceStore::RememberedWorkspaceStore(QSettings &settings, QString key)
    : RememberedWorkspaceStore(settings, std::move(key), ServerDirectory::shared())
{
}

RememberedWorkspaceStore::RememberedWorkspaceStore(QSettings &settings, QString key, const ServerDirectory &directory)
    : m_settings(&settings), m_key(std::move(key)), m_directory(&directory)
{
}

QString RememberedWorkspaceStore::key(const ServerProfile &server) const
{
    return server.isKestrio() ? m_key : m_key + u'@' + server.hostLabel();
}

QStringList RememberedWorkspaceStore::legacyKeys(const ServerProfile &server) const
{
    QStringList keys;
    if (server.isKestrio())
        return keys;
    const std::optional<ServerProfile> builtIn = ServerProfile::matchingBuiltIn(server.apiBaseURL());
    if (!builtIn || builtIn->isKestrio())
        return keys;
    const QString label = server.hostLabel();
    for (const QString &host : builtIn->relatedHosts()) {
        // The current label is left out because key() already yields that entry.
        if (host != label)
            keys.append(m_key + u'@' + host);
    }
    return keys;
}

std::optional<WorkspaceChoice> RememberedWorkspaceStore::load(const ServerProfile &server) const
{
    const QStringList keys = QStringList{key(server)} + legacyKeys(server);
    // The current key comes first, so a newer choice wins over one under an older key. An entry
    // that does not decode or has an empty slug does not end the search.
    for (const QString &candidate : keys) {
        if (std::optional<WorkspaceChoice> choice = storedChoice(m_settings->value(candidate)))
            return choice;
    }
    return std::nullopt;
}

void RememberedWorkspaceStore::save(const QString &slug, const QString &name, const ServerProfile &server)
{
    if (slug.isEmpty())
        return;
    m_settings->setValue(key(server), QuorvelJSON::encode(WorkspaceChoice{.slug = slug, .name = name}));
    // The product's server is recorded by the absence of an entry, which lastServer() reads back
    // as the product.
    if (server.isKestrio())
        m_settings->remove(lastServerKey());
    else
        m_settings->setValue(lastServerKey(), server.apiBaseURL().toString(QUrl::FullyEncoded));
}

void RememberedWorkspaceStore::clear(const ServerProfile &server)
{
    m_settings->remove(key(server));
    // The older keys must go too, or the next load would find the forgotten choice again.
    for (const QString &legacy : legacyKeys(server))
        m_settings->remove(legacy);
}

ServerProfile RememberedWorkspaceStore::lastServer() const
{
    const QVariant stored = m_settings->value(lastServerKey());
    if (stored.typeId() != QMetaType::QString)
        return ServerProfile::product();
    const QUrl url(stored.toString(), QUrl::StrictMode);
    // A relative address names no server, so it is treated like a missing one.
    if (!url.isValid() || url.isRelative())
        return ServerProfile::product();
    return ServerProfile::forBaseURL(url, *m_directory).value_or(ServerProfile::product());
}

QString RememberedWorkspaceStore::lastServerKey() const
{
    return m_key + u".server"_s;
}

} // namespace Quorvel

#include "Session/ServerLibrary.h"

#include "Controls/SharedForQml.h"

#include "QuorvelKit/Networking/ServerDirectory.h"

#include <QQmlEngine>
#include <QSettings>
#include <QVariantMap>

#include <utility>

namespace Kestrio {

using Quorvel::SavedServer;
using Quorvel::ServerDirectory;
using Quorvel::ServerProfile;

ServerLibrary &ServerLibrary::shared()
{
    static QSettings *settings = new QSettings(); // lives as long as the process
    static auto *library = new ServerLibrary(*settings);
    return *library;
}

ServerLibrary *ServerLibrary::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

ServerLibrary::ServerLibrary(QSettings &settings, QObject *parent)
    : QObject(parent), m_store(settings), m_servers(m_store.load())
{
    ServerDirectory::shared().update(profiles());
}

QVariantList ServerLibrary::serversForQml() const
{
    QVariantList list;
    list.reserve(m_servers.size());
    for (const SavedServer &server : m_servers) {
        list.append(QVariantMap{{QStringLiteral("id"), server.id()},
                                {QStringLiteral("name"), server.name},
                                {QStringLiteral("hostLabel"), server.hostLabel()}});
    }
    return list;
}

QList<ServerProfile> ServerLibrary::profiles() const
{
    QList<ServerProfile> result;
    for (const SavedServer &server : m_servers) {
        if (auto profile = server.profile())
            result.append(std::move(*profile));
    }
    return result;
}

std::optional<SavedServer> ServerLibrary::savedServer(const ServerProfile &profile) const
{
    if (profile.isKestrio())
        return std::nullopt;
    const QString id = profile.id();
    for (const SavedServer &server : m_servers) {
        if (server.id() == id)
            return server;
    }
    return std::nullopt;
}

bool ServerLibrary::contains(const ServerProfile &profile) const
{
    return profile.isKestrio() || savedServer(profile).has_value();
}

ServerProfile ServerLibrary::currentProfile(const ServerProfile &profile) const
{
    if (const auto saved = savedServer(profile)) {
        if (auto rebuilt = saved->profile())
            return *rebuilt;
    }
    return profile;
}

QString ServerLibrary::displayName(const ServerProfile &profile) const
{
    if (profile.isKestrio())
        return profile.displayName();
    if (const auto saved = savedServer(profile))
        return saved->name;
    return profile.hostLabel();
}

QString ServerLibrary::displayNameWithHost(const ServerProfile &profile) const
{
    QString name = displayName(profile);
    if (profile.isKestrio())
        return name;
    const auto saved = savedServer(profile);
    const QString host = saved ? saved->hostLabel() : profile.hostLabel();
    if (name.compare(host, Qt::CaseInsensitive) == 0)
        return name;
    return name + QStringLiteral(" · ") + host;
}

ServerProfile ServerLibrary::connect(const ServerProfile &profile)
{
    if (profile.isKestrio())
        return ServerProfile::product();
    QList<SavedServer> servers = m_servers;
    Quorvel::upsertSavedServer(servers, SavedServer::fromProfile(profile.displayName(), profile));
    publish(std::move(servers));
    return currentProfile(profile);
}

bool ServerLibrary::rename(const QString &id, const QString &name)
{
    QList<SavedServer> servers = m_servers;
    if (!Quorvel::renameSavedServer(servers, id, name))
        return false;
    publish(std::move(servers));
    return true;
}

void ServerLibrary::remove(const QString &id)
{
    QList<SavedServer> servers = m_servers;
    Quorvel::removeSavedServer(servers, id);
    publish(std::move(servers));
}

void ServerLibrary::publish(QList<SavedServer> servers)
{
    m_servers = std::move(servers);
    emit serversChanged();
    m_store.save(m_servers);
    ServerDirectory::shared().update(profiles());
}

namespace ServerTexts {

QString workspaceOnServerText(const QString &workspace, const QString &domain)
{
    //: A workspace and the domain (server) it is on. %1 = workspace name, %2 = domain name
    //% "%1 (%2)"
    return qtTrId("auth.server.workspaceOnServer").arg(workspace, domain);
}

QString domainCaptionText(const QString &domain)
{
    //: Caption under an account row or a sign-in form. %1 = domain name
    //% "Domain: %1"
    return qtTrId("auth.server.caption").arg(domain);
}

QString domainLinkConfirmNamedText(const QString &name, const QString &domain)
{
    //: Asked when a link offers a domain with a name. %1 = name from the link, %2 = domain
    //% "Connect domain “%1” (%2)?"
    return qtTrId("auth.server.link.confirmNamed").arg(name, domain);
}

QString domainLinkConfirmText(const QString &domain)
{
    //: Asked when a link offers a domain. %1 = domain
    //% "Connect domain %1?"
    return qtTrId("auth.server.link.confirm").arg(domain);
}

QString domainLinkConnectedText(const QString &domain)
{
    //: After a link's domain was connected. %1 = the domain's name and address
    //% "Domain “%1” connected. To sign in to it, choose it from the Domain menu."
    return qtTrId("auth.server.link.connected").arg(domain);
}

QString serverAddressErrorMessage(Quorvel::ServerAddressError error)
{
    if (error == Quorvel::ServerAddressError::insecureScheme) {
        //: A typed server address used plain http
        //% "Only secure (https) addresses are supported."
        return qtTrId("auth.server.error.insecure");
    }
    //: A typed server address could not be used
    //% "That isn’t a valid domain. Check it and try again."
    return qtTrId("auth.server.error.invalid");
}

QString removeDomainTitleText(const QString &domain)
{
    //: Title of the confirmation before removing a domain. %1 = domain name
    //% "Remove “%1”?"
    return qtTrId("auth.server.remove.title").arg(domain);
}

QString domainInUseTitleText(const QString &domain)
{
    //: Title shown instead of removing a domain that a signed-in workspace still uses. %1 = domain name
    //% "“%1” is still in use"
    return qtTrId("auth.server.inUse.title").arg(domain);
}

} // namespace ServerTexts

} // namespace Kestrio

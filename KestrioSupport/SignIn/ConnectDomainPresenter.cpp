/*
 * Holds at most one add-server link until the sheet takes it. A URL, or a host and name, is first
 * turned into a link, which is stored and announced with linkPending; the receiver reads
 * pendingHost and pendingName, then calls clearPendingLink. The notice after connecting is looked
 * up separately, by profile id in the server library.
 */
#include "SignIn/ConnectDomainPresenter.h"

#include "Controls/SharedForQml.h"
#include "QuorvelKit/Accounts/ServerName.h"
#include "Session/ServerLibrary.h"

using Quorvel::ServerProfile;

namespace Kestrio {

ConnectDomainPresenter &ConnectDomainPresenter::shared()
{
    static auto *presenter = new ConnectDomainPresenter(ServerLibrary::shared()); // lives as long as the process
    return *presenter;
}

ConnectDomainPresenter *ConnectDomainPresenter::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

ConnectDomainPresenter::ConnectDomainPresenter(ServerLibrary &library, QObject *parent)
    : QObject(parent), m_library(library)
{
}

void ConnectDomainPresenter::presentConnectDomain(const Quorvel::ServerImportLink &link)
{
    // Stored before the signal, because directly connected slots read the pending values while it
    // is being emitted.
    m_pending = link;
    emit linkPending();
}

bool ConnectDomainPresenter::presentLink(const QUrl &url)
{
    const std::optional<Quorvel::ServerImportLink> link = Quorvel::ServerImportLink::fromURL(url);
    if (link)
        presentConnectDomain(*link);
    return link.has_value();
}

void ConnectDomainPresenter::presentConnectDomain(const QString &host, const QString &name)
{
    presentConnectDomain(Quorvel::ServerImportLink{host, Quorvel::sanitizedServerName(name)});
}

QString ConnectDomainPresenter::pendingHost() const
{
    return m_pending ? m_pending->host : QString();
}

QString ConnectDomainPresenter::pendingName() const
{
    return m_pending ? m_pending->name.value_or(QString()) : QString();
}

void ConnectDomainPresenter::clearPendingLink()
{
    // Emits nothing: linkPending would ask for the sheet again.
    m_pending.reset();
}

QString ConnectDomainPresenter::connectedMessage(const QString &serverId) const
{
    for (const ServerProfile &profile : m_library.profiles()) {
        if (profile.id() == serverId)
            return ServerTexts::domainLinkConnectedText(m_library.displayNameWithHost(profile));
    }
    // An id that matches no stored profile gives an empty notice.
    return {};
}

} // namespace Kestrio

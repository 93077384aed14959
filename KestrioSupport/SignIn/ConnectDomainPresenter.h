#pragma once

#include "QuorvelKit/Accounts/ServerImportLink.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

class ServerLibrary;

//! Opens the connect-domain sheet for an add-server link, over whatever screen is shown, and words
//! the notice once the domain is connected. The window's ConnectDomainHost shows both; a link that
//! arrives before the window waits for it.
class ConnectDomainPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    //! The host of the link waiting for the sheet; empty while none waits.
    Q_PROPERTY(QString pendingHost READ pendingHost NOTIFY linkPending)
    //! The waiting link's name; empty when it has none.
    Q_PROPERTY(QString pendingName READ pendingName NOTIFY linkPending)

public:
    //! The process's presenter over the shared server library, made on first use.
    [[nodiscard]] static ConnectDomainPresenter &shared();
    //! The shared presenter for QML; the engine does not own it.
    [[nodiscard]] static ConnectDomainPresenter *create(QQmlEngine *, QJSEngine *);

    //! The library must outlive the presenter.
    explicit ConnectDomainPresenter(ServerLibrary &library, QObject *parent = nullptr);

    //! Asks for the sheet, prefilled with the link; a later link replaces one not yet shown.
    void presentConnectDomain(const Quorvel::ServerImportLink &link);
    //! Asks for the sheet when the URL is an add-server link; any other URL is ignored (false).
    Q_INVOKABLE bool presentLink(const QUrl &url);
    //! The same for a link's host and name (an empty name for none).
    Q_INVOKABLE void presentConnectDomain(const QString &host, const QString &name);
    [[nodiscard]] QString pendingHost() const;
    [[nodiscard]] QString pendingName() const;
    //! The sheet took the waiting link.
    Q_INVOKABLE void clearPendingLink();
    //! The notice after the domain with this id was connected, naming it as the library does.
    Q_INVOKABLE QString connectedMessage(const QString &serverId) const;

signals:
    //! A link waits: the host takes it and opens the sheet.
    void linkPending();

private:
    ServerLibrary &m_library;
    std::optional<Quorvel::ServerImportLink> m_pending;
};

} // namespace Kestrio

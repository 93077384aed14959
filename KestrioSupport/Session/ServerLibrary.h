#pragma once

#include "QuorvelKit/Accounts/SavedServer.h"
#include "QuorvelKit/Accounts/SavedServerStore.h"
#include "QuorvelKit/Networking/ServerAddressError.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QJSEngine;
class QQmlEngine;
class QSettings;

namespace Kestrio {

//! The custom servers ("domains") the agent connected on this device, in their stored order; the
//! product's own server is never among them. Every change is published, saved and mirrored into the
//! kit's server directory, so that stored accounts find their servers. Main thread only.
class ServerLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList servers READ serversForQml NOTIFY serversChanged)

public:
    //! The process's library over the application's settings, made on first use.
    [[nodiscard]] static ServerLibrary &shared();
    //! The shared library for QML; the engine does not own it.
    [[nodiscard]] static ServerLibrary *create(QQmlEngine *, QJSEngine *);

    //! Loads what the settings (which must outlive it) hold and registers it with the directory.
    explicit ServerLibrary(QSettings &settings, QObject *parent = nullptr);

    [[nodiscard]] const QList<Quorvel::SavedServer> &servers() const { return m_servers; }
    //! Each domain as a map of "id", "name" and "hostLabel", for lists in QML.
    [[nodiscard]] QVariantList serversForQml() const;

    //! The profiles of the connected domains, in order; records that make none are left out.
    [[nodiscard]] QList<Quorvel::ServerProfile> profiles() const;
    [[nodiscard]] std::optional<Quorvel::SavedServer> savedServer(const Quorvel::ServerProfile &profile) const;
    //! Always true for the product's server.
    [[nodiscard]] bool contains(const Quorvel::ServerProfile &profile) const;
    //! The profile as its saved record makes it now, else the profile unchanged.
    [[nodiscard]] Quorvel::ServerProfile currentProfile(const Quorvel::ServerProfile &profile) const;
    [[nodiscard]] QString displayName(const Quorvel::ServerProfile &profile) const;
    //! The name, then " · " and the host when the two differ in more than letter case.
    [[nodiscard]] QString displayNameWithHost(const Quorvel::ServerProfile &profile) const;

    //! Saves a domain the agent connected (replacing one with the same API base in its place) and
    //! gives its profile as stored; the product's server is given back untouched.
    Quorvel::ServerProfile connect(const Quorvel::ServerProfile &profile);
    //! False, with nothing changed, for a refused name or an unknown id.
    bool rename(const QString &id, const QString &name);
    void remove(const QString &id);

signals:
    void serversChanged();

private:
    void publish(QList<Quorvel::SavedServer> servers);

    Quorvel::SavedServerStore m_store;
    QList<Quorvel::SavedServer> m_servers;
};

//! The app's texts about domains. Looked up at each call.
namespace ServerTexts {

[[nodiscard]] QString workspaceOnServerText(const QString &workspace, const QString &domain);
[[nodiscard]] QString domainCaptionText(const QString &domain);
[[nodiscard]] QString domainLinkConfirmNamedText(const QString &name, const QString &domain);
[[nodiscard]] QString domainLinkConfirmText(const QString &domain);
//! `domain`: the name with its address, as `ServerLibrary::displayNameWithHost` gives them.
[[nodiscard]] QString domainLinkConnectedText(const QString &domain);
[[nodiscard]] QString serverAddressErrorMessage(Quorvel::ServerAddressError error);
[[nodiscard]] QString removeDomainTitleText(const QString &domain);
[[nodiscard]] QString domainInUseTitleText(const QString &domain);

} // namespace ServerTexts

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/WorkspaceChoice.h"

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace Quorvel {

class ServerDirectory;

//! The workspace the agent last used on each server, and the last server other than the
//! product's own, kept in the settings so the next sign-in can suggest them. Nothing is cached:
//! every call reads or writes the settings; unreadable values are skipped, never reported.
class RememberedWorkspaceStore {
public:
    static constexpr QStringView defaultKey = u"kestrio.lastWorkspace";

    //! The store under a base key of the settings; both settings and directory must outlive it.
    explicit RememberedWorkspaceStore(QSettings &settings, QString key = defaultKey.toString());
    RememberedWorkspaceStore(QSettings &settings, QString key, const ServerDirectory &directory);

    //! The base key on the product's server, else base key + "@" + the server's host label.
    [[nodiscard]] QString key(const ServerProfile &server) const;
    //! Keys older versions used for the same server: base key + "@" + each other host of the
    //! built-in server it points at (none for the product's server or a plain custom one).
    [[nodiscard]] QStringList legacyKeys(const ServerProfile &server) const;

    //! The first choice with a slug found under the server key, then under the older keys.
    [[nodiscard]] std::optional<WorkspaceChoice> load(const ServerProfile &server) const;
    //! Remembers the choice for the server and, unless it is the product's, the server itself.
    //! An empty slug changes nothing.
    void save(const QString &slug, const QString &name, const ServerProfile &server);
    //! Forgets the server's choice under its key and its older keys; the last server stays.
    void clear(const ServerProfile &server);
    //! The last server remembered; the product's server when none is, or it no longer reads.
    [[nodiscard]] ServerProfile lastServer() const;

private:
    [[nodiscard]] QString lastServerKey() const;

    QSettings *m_settings;
    QString m_key;
    const ServerDirectory *m_directory;
};

} // namespace Quorvel

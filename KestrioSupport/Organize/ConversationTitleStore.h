#pragma once

#include "QuorvelKit/Networking/ServerProfile.h"
#include "Session/SessionService.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace Kestrio {

//! The titles the agent set on this device, shown in place of the title of rows loaded before the
//! rename until a list answer that carries the conversation has caught up. An entry without text
//! means the agent removed the custom title. Keys are conversation ids scoped to the server
//! (ServerProfile::scopedKey); nothing is written to disk. Main thread only.
class ConversationTitleStore : public QObject, public SessionService {
    Q_OBJECT

public:
    //! The process's store, made on first use.
    [[nodiscard]] static ConversationTitleStore &shared();

    //! Starts on the product's server with no entries.
    explicit ConversationTitleStore(QObject *parent = nullptr);

    [[nodiscard]] const Quorvel::ServerProfile &server() const { return m_server; }
    //! Follows the active account's server, the product's own while none is active.
    void activeAccountChanged(const std::optional<Quorvel::AgentAccount> &active) override;
    //! The active account's server; entries made for another server stop matching.
    void setServer(const Quorvel::ServerProfile &server) { m_server = server; }

    [[nodiscard]] const QHash<QString, std::optional<QString>> &overrides() const { return m_overrides; }

    //! Records the title the server stored for a rename (none when it was cleared), for a
    //! conversation of that server: a rename that ends after a switch lands with its own server.
    void recordTitle(const Quorvel::ServerProfile &server, const QString &conversationId,
                     const std::optional<QString> &title);
    //! As above, for a conversation of the active account's server.
    void recordTitle(const QString &conversationId, const std::optional<QString> &title)
    {
        recordTitle(m_server, conversationId, title);
    }
    //! Forgets the entries of conversations a list answer carries, since it holds their current
    //! titles; announces a change only when an entry went.
    void clearOverrides(const QList<QString> &conversationIds);
    //! The custom title to show: the entry when there is one, else the loaded title; trimmed, and
    //! none when blank.
    [[nodiscard]] std::optional<QString> customTitle(const QString &conversationId,
                                                     const std::optional<QString> &loadedTitle) const;

signals:
    void overridesChanged();

private:
    Quorvel::ServerProfile m_server;
    QHash<QString, std::optional<QString>> m_overrides;
};

} // namespace Kestrio

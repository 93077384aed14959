#pragma once

#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/ServerProfile.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace Quorvel {

//! Owns one AuthManager per signed-in account, built on first use for the server recorded for
//! that account, and knows which account is active. As a source it answers the active account's
//! manager, so a client built over it always acts for the account that is active when it sends.
//! Confined to one thread; no operation suspends.
class AccountAuthRouter final : public AuthManagerSource {
public:
    //! Builds the manager of an account for an API base; cannot fail.
    using Factory = std::function<std::shared_ptr<AuthManager>(const QString &accountId, const QUrl &apiBaseURL)>;

    explicit AccountAuthRouter(Factory factory);

    [[nodiscard]] const std::optional<QString> &activeAccountId() const { return m_activeAccountId; }
    //! The active account's manager; throws QuorvelError (sessionExpired) when no account is active.
    [[nodiscard]] std::shared_ptr<AuthManager> activeManager();
    //! Records the account's server. A cached manager built for another server is dropped, so the
    //! account's token can never go to the server it was on before (or to the product's server
    //! that a manager made before any server was recorded uses).
    void setServer(const QString &accountId, const ServerProfile &server);
    [[nodiscard]] std::optional<ServerProfile> server(const QString &accountId) const;
    [[nodiscard]] std::optional<QUrl> serverURL(const QString &accountId) const;
    //! The cached manager, or a new one for the recorded server (the product's server when none
    //! is recorded, without recording it).
    [[nodiscard]] std::shared_ptr<AuthManager> manager(const QString &accountId);
    void setActiveAccount(const std::optional<QString> &accountId);
    //! Ends the session of the account's cached manager (see AuthManager::endSession), if any.
    void endSession(const QString &accountId);
    //! Ends the session of the account's manager and drops it and, when it is the active one, the
    //! active id; its server stays recorded.
    void removeAccount(const QString &accountId);
    //! Ends every manager's session and drops them and the active id; recorded servers stay.
    void reset();

    [[nodiscard]] QCoro::Task<std::shared_ptr<AuthManager>> authManager() override;

private:
    Factory m_factory;
    QHash<QString, std::shared_ptr<AuthManager>> m_managers;
    QHash<QString, ServerProfile> m_servers;
    std::optional<QString> m_activeAccountId;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/AccountAuthRouter.h"

namespace Quorvel {

//! A source bound to one account of a router, active or not (registering every account's push
//! token, the account screens of the account that was active when they opened).
class AccountBoundAuthSource final : public AuthManagerSource {
public:
    AccountBoundAuthSource(std::shared_ptr<AccountAuthRouter> router, QString accountId)
        : m_router(std::move(router)), m_accountId(std::move(accountId))
    {
    }

    [[nodiscard]] const std::shared_ptr<AccountAuthRouter> &router() const { return m_router; }
    [[nodiscard]] const QString &accountId() const { return m_accountId; }
    //! That account's manager; never fails.
    [[nodiscard]] QCoro::Task<std::shared_ptr<AuthManager>> authManager() override;

private:
    std::shared_ptr<AccountAuthRouter> m_router;
    QString m_accountId;
};

} // namespace Quorvel

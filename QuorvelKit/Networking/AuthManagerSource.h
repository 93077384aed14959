#pragma once

#include <QCoroTask>

#include <memory>

namespace Quorvel {

class AuthManager;

//! Where a request finds the AuthManager of the account it acts for, asked anew before every
//! request so that a client always talks for the account that is current at that moment.
class AuthManagerSource {
public:
    virtual ~AuthManagerSource() = default;

    //! Throws QuorvelError (sessionExpired) when there is no account to act for.
    [[nodiscard]] virtual QCoro::Task<std::shared_ptr<AuthManager>> authManager() = 0;
};

} // namespace Quorvel

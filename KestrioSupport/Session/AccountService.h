#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace Kestrio {

//! A service that runs for the active account only, joined to the session from a feature module
//! above it: started whenever an account becomes the active one, and stopped, with the stop
//! awaited, before the session switches away from that account or signs out.
class AccountService {
public:
    virtual ~AccountService() = default;

    //! The account is active now; `agentId` is the signed-in agent's user id when known.
    virtual void activate(const std::optional<QString> &agentId) = 0;
    //! Stops everything that ran for the account; nothing of it runs once the task ends.
    [[nodiscard]] virtual QCoro::Task<> deactivate() = 0;
};

} // namespace Kestrio

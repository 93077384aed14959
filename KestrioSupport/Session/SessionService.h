#pragma once

#include "QuorvelKit/Accounts/AgentAccount.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace Kestrio {

//! A store or service of a feature module that follows the session's accounts: it joins the
//! session (AppSession::addService) and hears of every change it must act on. Each hook does
//! nothing unless the service overrides it. Main thread only.
class SessionService {
public:
    //! How an account left the session for good; an expired sign-in is not one of them, since
    //! what the agent kept for it waits for their return.
    enum class Removal { signedOut, deletedOnServer };

    virtual ~SessionService() = default;

    //! The session published its accounts; `active` is the account now active, none when signed out.
    virtual void activeAccountChanged(const std::optional<Quorvel::AgentAccount> & /*active*/) { }
    //! The account was signed out of, or deleted on the server, while others stay signed in.
    virtual void accountRemoved(const Quorvel::AgentAccount & /*account*/, Removal /*removal*/) { }
    //! Every account was signed out of at once.
    virtual void allAccountsSignedOut() { }

    //! The account is active now; `agentId` is the signed-in agent's user id when known.
    virtual void activate(const std::optional<QString> & /*agentId*/) { }
    //! Stops everything that ran for the active account, before the session switches away from it
    //! or signs out; nothing of it runs once the task ends.
    [[nodiscard]] virtual QCoro::Task<> deactivate() { co_return; }
    //! A check after a refused request found the active account's sign-in still good.
    virtual void signInConfirmed() { }
};

} // namespace Kestrio

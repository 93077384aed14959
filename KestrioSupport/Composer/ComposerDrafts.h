#pragma once

#include "QuorvelKit/Composer/ComposerDraftScope.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "Session/SessionService.h"

#include <optional>

namespace Kestrio {

class AppSession;

//! The composer drafts as the session sees them: the drafts of an account signed out of or deleted
//! on the server go with it, every draft goes with a sign-out of all accounts, and an expired
//! sign-in keeps them for the agent's return. Main thread only.
class ComposerDrafts final : public SessionService {
public:
    //! Over the process's store: "drafts.json" in "Composer" under the application's data folder,
    //! written within 0.5 s of any change and when the program quits. Made on first use.
    [[nodiscard]] static ComposerDrafts &shared();

    //! The drafts of the session's composer, from the drafts joined to it; none when the session
    //! keeps no drafts.
    [[nodiscard]] static Quorvel::ComposerDraftStore *storeOf(const AppSession &session);

    explicit ComposerDrafts(Quorvel::ComposerDraftStore &store) : m_store(store) { }

    [[nodiscard]] Quorvel::ComposerDraftStore &store() const { return m_store; }

    void accountRemoved(const Quorvel::AgentAccount &account, Removal removal) override;
    void allAccountsSignedOut() override;

private:
    Quorvel::ComposerDraftStore &m_store;
};

//! The active account's draft scope, from the same account fields that signing out removes by;
//! none while no account is active.
[[nodiscard]] std::optional<Quorvel::ComposerDraftScope> draftScope(const AppSession &session);

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Composer/ComposerDraftScope.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"

#include <optional>

namespace Kestrio {

class AppSession;

//! The process's composer drafts: one store over "drafts.json" in "Composer" under the
//! application's data folder, written 0.5 s after the last change and when the program quits.
//! Made on first use; main thread only.
[[nodiscard]] Quorvel::ComposerDraftStore &sharedDraftStore();

//! The active account's draft scope, from the same account fields that signing out removes by;
//! none while no account is active.
[[nodiscard]] std::optional<Quorvel::ComposerDraftScope> draftScope(const AppSession &session);

} // namespace Kestrio

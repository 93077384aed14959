#pragma once

#include "QuorvelKit/Async/LogArea.h"

namespace Quorvel {

Q_DECLARE_LOGGING_CATEGORY(lcQuorvelComposer)

//! The drafts file and its store, filterable as "quorvel.composer".
inline constexpr LogArea composerLog{&lcQuorvelComposer, ""};

} // namespace Quorvel

#pragma once

#include "Accounts/WorkspaceAPI.h"
#include "Networking/APIClient.h"
#include "SavedMessages/SavedMessagesAPI.h"

namespace Kestrio {

//! The session's API clients, one per resource, all built over the one authenticated client that acts
//! for the active account. A feature's client joins here, so the session keeps one value of them.
struct SessionClients {
    explicit SessionClients(const Quorvel::APIClient &authenticated)
        : client(authenticated), workspace(authenticated), saved(authenticated)
    {
    }

    Quorvel::APIClient client;
    Quorvel::WorkspaceAPI workspace;
    Quorvel::SavedMessagesAPI saved;
};

} // namespace Kestrio

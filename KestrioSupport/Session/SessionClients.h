#pragma once

#include "Accounts/WorkspaceAPI.h"
#include "Inbox/InboxAPI.h"
#include "Inbox/MessageDeleteAPI.h"
#include "Inbox/RatingCardAPI.h"
#include "Networking/APIClient.h"
#include "SavedMessages/SavedMessagesAPI.h"

namespace Kestrio {

//! The session's API clients, one per resource, all built over the one authenticated client that acts
//! for the active account. A feature's client joins here, so the session keeps one value of them.
struct SessionClients {
    explicit SessionClients(const Quorvel::APIClient &authenticated)
        : client(authenticated), workspace(authenticated), api(authenticated), messageDelete(authenticated),
          ratingCard(authenticated), saved(authenticated)
    {
    }

    Quorvel::APIClient client;
    Quorvel::WorkspaceAPI workspace;
    //! The inbox: lists, conversations, replies and the agent's actions, pins and titles included.
    Quorvel::InboxAPI api;
    Quorvel::MessageDeleteAPI messageDelete;
    Quorvel::RatingCardAPI ratingCard;
    Quorvel::SavedMessagesAPI saved;
};

} // namespace Kestrio

#pragma once

#include "QuorvelKit/Accounts/WorkspaceAPI.h"
#include "QuorvelKit/Composer/CannedResponseCache.h"
#include "QuorvelKit/Composer/CannedResponsesAPI.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Inbox/MessageDeleteAPI.h"
#include "QuorvelKit/Inbox/RatingCardAPI.h"
#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Notifications/NotificationPreferencesAPI.h"
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"
#include "QuorvelKit/TeamReport/TeamReportAPI.h"
#include "QuorvelKit/Translation/DraftTranslationAPI.h"
#include "QuorvelKit/Translation/MessageTranslationAPI.h"
#include "QuorvelKit/Translation/TranscriptionAPI.h"
#include "QuorvelKit/Visitor/VisitorModerationAPI.h"

#include <QDateTime>

#include <memory>

namespace Kestrio {

//! The session's API clients, one per resource, all built over the one authenticated client that acts
//! for the active account. A feature's client joins here, so the session keeps one value of them.
struct SessionClients {
    explicit SessionClients(const Quorvel::APIClient &authenticated)
        : client(authenticated), workspace(authenticated), api(authenticated), messageDelete(authenticated),
          ratingCard(authenticated), saved(authenticated), reports(authenticated), moderation(authenticated),
          notifications(authenticated), translation(authenticated),
          cannedResponses(authenticated, std::make_shared<Quorvel::CannedResponseCache>([] {
                              return QDateTime::currentDateTimeUtc();
                          })),
          transcription(authenticated), draftTranslation(authenticated)
    {
    }

    Quorvel::APIClient client;
    Quorvel::WorkspaceAPI workspace;
    //! The inbox: lists, conversations, replies and the agent's actions, pins and titles included.
    Quorvel::InboxAPI api;
    Quorvel::MessageDeleteAPI messageDelete;
    Quorvel::RatingCardAPI ratingCard;
    Quorvel::SavedMessagesAPI saved;
    //! The team's statistics.
    Quorvel::TeamReportAPI reports;
    //! Blocking visitors and reporting their messages.
    Quorvel::VisitorModerationAPI moderation;
    //! The agent's push-notification preferences.
    Quorvel::NotificationPreferencesAPI notifications;
    //! Visitors' messages translated into the agent's language.
    Quorvel::MessageTranslationAPI translation;
    //! The quick replies, over one cache for every screen; emptied whenever the account changes.
    Quorvel::CannedResponsesAPI cannedResponses;
    //! Dictated recordings turned into text.
    Quorvel::TranscriptionAPI transcription;
    //! The translation of the agent's drafts into the visitor's language.
    Quorvel::DraftTranslationAPI draftTranslation;
};

} // namespace Kestrio

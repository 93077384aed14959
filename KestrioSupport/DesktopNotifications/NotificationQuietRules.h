#pragma once

#include "QuorvelKit/Notifications/NotificationPreferences.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Kestrio {

//! Whether the agent's notification preferences let a visitor's message through, as the server
//! applies them to its pushes: not while push is off or muted, not in the daily do-not-disturb
//! window, not for a conversation the AI handles when those are muted, and, for an agent who wants
//! only their own conversations, not for one assigned to someone else.
struct NotificationQuietRules {
    //! What is known of the message's conversation.
    struct Conversation {
        //! None while unassigned.
        std::optional<QString> assignedAgentId;
        bool aiHandling = false;
    };

    [[nodiscard]] static bool allows(const Quorvel::NotificationPreferences &preferences,
                                     const Conversation &conversation, const std::optional<QString> &agentId,
                                     const QDateTime &now);
    //! Whether `now` falls in the daily window from `start` to `end` ("HH:mm", an end before the
    //! start crossing midnight) read in the time zone (UTC when unknown); an unreadable time or an
    //! empty window holds nothing.
    [[nodiscard]] static bool isQuietTime(const QString &start, const QString &end, const QString &timeZone,
                                          const QDateTime &now);
};

} // namespace Kestrio

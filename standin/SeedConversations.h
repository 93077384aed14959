#pragma once

#include "SeedAttachments.h"

#include <QString>

namespace StandIn {

class ConversationStore;
class FileRoutes;
class SeedData;

//! Lays out a lived-in inbox for every workspace of a seed: the hand-written showcase conversations
//! of the conversation seed, one very long history in the first workspace, and a bulk expanded from
//! the seed's visitors and topics by a fixed-seed generator, so every start looks the same. Dates
//! are relative to the store's start time. Every attachment's file is served (see SeedAttachments).
class SeedConversations {
public:
    static constexpr auto builtInPath = ":/standin/seed/conversations.json";
    static constexpr int conversationsPerWorkspace = 200;
    static constexpr int longHistoryLength = 2000;

    //! Visitors of the bulk (their id ends "-<index>") whose profiles show the profile's cases: free-form
    //! custom attributes with a browser time-zone conflict, an in-app visitor with a device conflict,
    //! a visitor known only by id, and one last seen in 2014.
    static constexpr int attributeExampleVisitor = 55;
    static constexpr int deviceConflictVisitor = 56;
    static constexpr int idOnlyVisitor = 57;
    static constexpr int lastSeen2014Visitor = 58;

    //! Fills the store and serves the attachments' files; on failure returns false and sets error.
    [[nodiscard]] static bool populate(ConversationStore &store, FileRoutes &files,
                                       const SeedAttachments::OriginUrls &origins, const SeedData &seed, QString &error,
                                       const QString &path = QString::fromLatin1(builtInPath));
};

} // namespace StandIn

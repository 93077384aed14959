#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

struct RealtimeEvent;

//! Which part of a workspace's realtime traffic this client follows: all conversations or the
//! agent's own, the conversation open on screen, and whether internal notes are wanted. Writes the
//! subscribe frame and filters the events the server sends anyway.
struct RealtimeSubscription {
    enum class Scope { all, mine };

    Scope scope = Scope::mine;
    //! The conversation open on screen; its events always pass.
    std::optional<QString> activeConversationId;
    bool includeInternal = false;

    bool operator==(const RealtimeSubscription &) const = default;

    //! "mine" gives `mine`; every other text, any case or empty, gives `all`.
    [[nodiscard]] static Scope scopeFromRawValue(QStringView text);
    [[nodiscard]] static QString rawValue(Scope scope);

    //! {"type":"subscribe","data":{"scope":…,"activeConversationId":…,"includeInternal":…}} in this
    //! key order without white space; the id is JSON-escaped, so any id stays one string.
    [[nodiscard]] QString subscribeFrame() const;

    //! Whether the event reaches the app, given the signed-in agent's id (for scope `mine`).
    [[nodiscard]] bool shouldDeliver(const RealtimeEvent &event, const std::optional<QString> &currentAgentId) const;
};

} // namespace Quorvel

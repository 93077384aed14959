#pragma once

#include <QString>

#include <functional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class ConversationStore;
class SeedData;

//! What an agent does to one conversation, scoped to the bearer's workspace: reply or note, status,
//! assignment, handing back to the AI, marking read, pinning, the custom title and the rating card.
class ConversationActionRoutes {
public:
    ConversationActionRoutes(ConversationStore &store, const SeedData &seed, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

private:
    struct Context;
    using Action = std::function<QHttpServerResponse(const Context &)>;

    //! Checks the bearer and finds the conversation before the action runs.
    [[nodiscard]] QHttpServerResponse run(const QString &id, const QHttpServerRequest &request,
                                          const Action &action) const;

    [[nodiscard]] QHttpServerResponse reply(const Context &context);
    [[nodiscard]] QHttpServerResponse updateStatus(const Context &context);
    [[nodiscard]] QHttpServerResponse assign(const Context &context);
    [[nodiscard]] QHttpServerResponse resumeAI(const Context &context);
    [[nodiscard]] QHttpServerResponse markRead(const Context &context);
    [[nodiscard]] QHttpServerResponse pin(const Context &context);
    [[nodiscard]] QHttpServerResponse setTitle(const Context &context);
    [[nodiscard]] QHttpServerResponse requestRatingCard(const Context &context);

    ConversationStore &m_store;
    const SeedData &m_seed;
    const AgentSessions &m_sessions;
};

} // namespace StandIn

#pragma once

#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class ConversationStore;

//! The inbox's reading side and its sweeping changes, all scoped to the bearer's workspace: the
//! conversation list (filters, cursor pages, pinned rows), one conversation with a window of its
//! messages, the visitor of a conversation, resolving everything, deleting a message.
class InboxRoutes {
public:
    static constexpr int defaultPageSize = 30;
    static constexpr int defaultMessageWindow = 50;

    InboxRoutes(ConversationStore &store, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QHttpServerResponse list(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse detail(const QString &id, const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse visitor(const QString &id, const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse resolveAll(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse deleteMessage(const QString &id, const QHttpServerRequest &request);

    ConversationStore &m_store;
    const AgentSessions &m_sessions;
};

} // namespace StandIn

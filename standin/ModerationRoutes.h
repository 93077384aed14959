#pragma once

#include <QHash>
#include <QString>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class ConversationStore;

//! Moderation in the bearer's workspace: blocking and unblocking a visitor (every conversation of
//! theirs then carries the flag) and reporting a visitor's public message.
class ModerationRoutes {
public:
    ModerationRoutes(ConversationStore &store, const AgentSessions &sessions);

    void addTo(QHttpServer &http);

private:
    [[nodiscard]] QHttpServerResponse setBlocked(const QString &contactId, const QHttpServerRequest &request,
                                                 bool blocked);
    [[nodiscard]] QHttpServerResponse report(const QString &messageId, const QHttpServerRequest &request);

    ConversationStore &m_store;
    const AgentSessions &m_sessions;
    //! Report ids by the message they report: a second report of a message gives the first one back.
    QHash<QString, QString> m_reports;
};

} // namespace StandIn

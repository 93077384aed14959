#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class AgentSessions;
class ConversationStore;

//! The inbox's catch-up: every change of the conversation store gets the next number of one
//! counter, and "api/v1/inbox/sync" answers the conversations and messages changed after the number
//! a client sends as its cursor, with the newest number as the next cursor. A cursor this server
//! never gave (from an earlier run) gets everything it kept, marked truncated.
class InboxSyncRoutes : public QObject {
    Q_OBJECT

public:
    InboxSyncRoutes(ConversationStore &store, const AgentSessions &sessions, QObject *parent = nullptr);

    void addTo(QHttpServer &http);

    [[nodiscard]] quint64 currentCursor() const { return m_serial; }
    //! The "since" of every sync asked for, in order; none where it was left out.
    [[nodiscard]] const QList<std::optional<QString>> &askedCursors() const { return m_askedCursors; }

private:
    struct Change {
        quint64 serial = 0;
        QString workspaceId;
        QString conversationId;
        std::optional<QString> messageId;
    };

    void note(const QString &workspaceId, const QString &conversationId, const std::optional<QString> &messageId);
    [[nodiscard]] QHttpServerResponse sync(const QHttpServerRequest &request);

    ConversationStore &m_store;
    const AgentSessions &m_sessions;
    QList<Change> m_changes;
    quint64 m_serial = 0;
    QList<std::optional<QString>> m_askedCursors;
};

} // namespace StandIn

#pragma once

#include "AgentSessions.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace StandIn {

class ConversationStore;
class SeedData;

//! The workspace's flagged messages: a page of them by status, flagging and unflagging a message
//! (one flag per message, shared by the workspace's agents), and a flag's note and status. Laid out
//! anew at every start, with a few flags on the seeded conversations.
class SavedMessageRoutes {
public:
    static constexpr qsizetype maxNoteLength = 2000;
    static constexpr int defaultPageSize = 30;
    //! The first workspace's follow-up list holds at least this many flags, so that it pages.
    static constexpr qsizetype backlogSize = 64;

    SavedMessageRoutes(const ConversationStore &store, const SeedData &seed, const AgentSessions &sessions);

    void addTo(QHttpServer &http);
    //! Puts a few flags on the seeded conversations, once they are laid out.
    void seedFlags();

    //! Flags a message as an agent would; false when the message is unknown or already flagged.
    bool flag(const QString &workspaceId, const QString &agentId, const QString &messageId);

private:
    struct Flag {
        QString id;
        QString workspaceId;
        QString messageId;
        QString conversationId;
        std::optional<QString> note;
        QString status;
        QString markedByName;
        std::optional<QString> completedByName;
        std::optional<QDateTime> completedAt;
        QDateTime createdAt;
    };

    [[nodiscard]] QHttpServerResponse list(const QHttpServerRequest &request) const;
    [[nodiscard]] QHttpServerResponse toggle(const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse updateNote(const QString &id, const QHttpServerRequest &request);
    [[nodiscard]] QHttpServerResponse updateStatus(const QString &id, const QHttpServerRequest &request);

    using FlagChange = std::function<QHttpServerResponse(const AgentSessions::Session &, Flag &, const QJsonObject &)>;
    //! Runs `change` on the bearer's flag `id` with the request's JSON body (empty when it is none).
    [[nodiscard]] QHttpServerResponse withFlag(const QString &id, const QHttpServerRequest &request,
                                               const FlagChange &change);

    //! Flags more messages of the workspace's quieter conversations, of every kind a list meets: to
    //! do, done and a status this client does not know, blank flaggers and padded notes.
    void seedBacklog(const QString &workspaceId, const QString &agentId);

    [[nodiscard]] QJsonObject json(const Flag &flag) const;
    [[nodiscard]] Flag *find(const QString &workspaceId, const QString &id);

    const ConversationStore &m_store;
    const SeedData &m_seed;
    const AgentSessions &m_sessions;
    QList<Flag> m_flags; //!< newest first
    int m_lastId = 0;
};

} // namespace StandIn

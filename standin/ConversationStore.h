#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>
#include <utility>

namespace StandIn {

//! The inbox of every workspace, kept in memory: conversations with their messages, each agent's
//! pins and custom titles. Every change is announced by a signal, so that the realtime side can
//! pass it on; messages and summaries travel in their wire form.
class ConversationStore : public QObject {
    Q_OBJECT

public:
    //! One conversation as the store keeps it; messages are in their wire form, oldest first.
    struct Conversation {
        QString id;
        QString status;
        QString priority;
        bool aiHandling = false;
        std::optional<QString> assignedAgentId;
        qint64 unreadCount = 0;
        QStringList tags;
        //! The visitor's full profile; the contact of the wire form is cut from it.
        QJsonObject visitor;
        QDateTime createdAt;
        QDateTime updatedAt;
        std::optional<QDateTime> resolvedAt;
        std::optional<QJsonObject> rating;
        std::optional<QString> title;
        QString titleSetByName;
        QDateTime titleSetAt;
        QList<QJsonObject> messages;
        //! Messages the seed flags for follow-up: the message id and the flag's note (empty for none).
        QList<std::pair<QString, QString>> seededFlags;
    };

    enum class PinOutcome { changed, unchanged, limitReached };

    static constexpr qsizetype defaultPinLimit = 5;
    static constexpr qsizetype titleMaxLength = 60;

    explicit ConversationStore(QObject *parent = nullptr);

    //! The moment the seed was laid out; seeded dates are relative to it.
    [[nodiscard]] QDateTime startedAt() const { return m_startedAt; }
    void setStartedAt(const QDateTime &startedAt) { m_startedAt = startedAt; }

    //! Adds a seeded conversation, or puts it in place of the one with its id, without announcing it.
    void insert(const QString &workspaceId, Conversation conversation);
    //! A fresh message id, unique across workspaces ("m-" and a number).
    [[nodiscard]] QString nextMessageId();

    [[nodiscard]] const Conversation *conversation(const QString &workspaceId, const QString &id) const;
    //! The workspace's conversations, latest activity first (ties by id), so that pages are stable.
    [[nodiscard]] QList<const Conversation *> conversations(const QString &workspaceId) const;
    //! The conversation a message belongs to, when the message is in that workspace.
    [[nodiscard]] const Conversation *conversationOfMessage(const QString &workspaceId, const QString &messageId) const;

    //! The row form of the inbox list (also what `conversationUpdated` carries).
    [[nodiscard]] static QJsonObject summaryJson(const Conversation &conversation);
    //! The contact: the visitor's identity and presence.
    [[nodiscard]] static QJsonObject contactJson(const Conversation &conversation);
    //! The time of the last message, or the creation time of an empty conversation.
    [[nodiscard]] static QDateTime lastMessageAt(const Conversation &conversation);
    //! The list's preview: the last message the visitor can see, as text.
    [[nodiscard]] static std::optional<QString> lastMessagePreview(const Conversation &conversation);

    // Changes; each announces itself. They return false when the conversation is unknown.
    bool addMessage(const QString &workspaceId, const QString &conversationId, const QJsonObject &message);
    //! A message the visitor wrote: added as `addMessage` adds it, and one more unread for the
    //! agents, already counted in what the change announces.
    bool addVisitorMessage(const QString &workspaceId, const QString &conversationId, const QJsonObject &message);
    //! Removes a message; gives the id of its conversation, none when the message is unknown.
    std::optional<QString> deleteMessage(const QString &workspaceId, const QString &messageId);
    bool setStatus(const QString &workspaceId, const QString &conversationId, const QString &status);
    bool assign(const QString &workspaceId, const QString &conversationId, const std::optional<QString> &agentId);
    bool setAIHandling(const QString &workspaceId, const QString &conversationId, bool aiHandling);
    //! Blocks or unblocks a visitor in every conversation of theirs; false when the workspace has
    //! no such visitor.
    bool setVisitorBlocked(const QString &workspaceId, const QString &contactId, bool blocked, const QDateTime &at);
    bool setRating(const QString &workspaceId, const QString &conversationId, const QJsonObject &rating);
    bool setTitle(const QString &workspaceId, const QString &conversationId, const std::optional<QString> &title,
                  const QString &setByName);
    //! Clears the unread count; true when there was something unread.
    bool markRead(const QString &workspaceId, const QString &conversationId, const QString &agentId);
    //! Resolves every conversation of the workspace that is not resolved; gives how many.
    qint64 resolveAll(const QString &workspaceId);

    //! The agent's pins, oldest first.
    [[nodiscard]] QStringList pinnedIds(const QString &workspaceId, const QString &agentId) const;
    PinOutcome setPinned(const QString &workspaceId, const QString &agentId, const QString &conversationId,
                         bool pinned);
    [[nodiscard]] qsizetype pinLimit() const { return m_pinLimit; }
    void setPinLimit(qsizetype limit) { m_pinLimit = limit; }

signals:
    void messageAdded(const QString &workspaceId, const QString &conversationId, const QJsonObject &message);
    void messageDeleted(const QString &workspaceId, const QString &conversationId, const QString &messageId);
    void conversationUpdated(const QString &workspaceId, const QString &conversationId,
                             const QJsonObject &conversationSummary);
    void conversationRead(const QString &workspaceId, const QString &conversationId, const QString &agentId,
                          const QDateTime &readAt);

private:
    [[nodiscard]] Conversation *find(const QString &workspaceId, const QString &id);
    void touch(const QString &workspaceId, Conversation &conversation);

    QDateTime m_startedAt;
    QHash<QString, QHash<QString, Conversation>> m_conversations;
    //! Each conversation's last message time, read from the message's text once per change: a
    //! listing sorts thousands of conversations by it.
    QHash<QString, QHash<QString, QDateTime>> m_lastMessageTimes;
    //! Message id to its workspace and conversation.
    QHash<QString, QPair<QString, QString>> m_messageHomes;
    QHash<QString, QHash<QString, QStringList>> m_pins;
    qsizetype m_pinLimit = defaultPinLimit;
    quint64 m_messageSerial = 0;
};

} // namespace StandIn

#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWebSocketProtocol>

#include <memory>
#include <optional>
#include <vector>

class QWebSocket;

namespace StandIn {

//! The stand-in's realtime side: socket tokens, the sockets opened with them, their subscriptions,
//! and the frames sent to them. Tests drive it directly (or through the loopback control routes):
//! send a frame to a workspace, inject raw text, drop or close every socket, refuse or expire the
//! socket tokens.
class RealtimeHub : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 tokenLifetime = 120; // seconds

    explicit RealtimeHub(QObject *parent = nullptr);
    ~RealtimeHub() override;

    //! A new socket token for an agent of a workspace.
    [[nodiscard]] QString issueToken(const QString &workspaceId, const QString &agentId);
    //! For tests: the next `count` token requests are answered 401.
    void refuseTokenRequests(int count) { m_refusedTokenRequests = count; }
    //! Takes the next refusal, if one is pending.
    [[nodiscard]] bool takeTokenRefusal();
    //! For tests: every token issued so far stops working.
    void expireTokens();

    //! Takes a socket the server upgraded: kept when its "token" query item is known and not
    //! expired (greeted with "connected"), else closed with a policy-violation code.
    void accept(std::unique_ptr<QWebSocket> socket);
    [[nodiscard]] qsizetype connectionCount() const { return static_cast<qsizetype>(m_connections.size()); }

    //! Sends the frame to every socket of the workspace whose subscription wants it.
    void send(const QString &workspaceId, const QJsonObject &frame);
    //! Sends the text as it is to every socket of the workspace, whatever it holds.
    void injectText(const QString &workspaceId, const QString &text);
    //! Sends an "error" frame with the code "unauthorized" to every socket of the workspace.
    void sendUnauthorized(const QString &workspaceId);
    //! Ends every socket abruptly, without a closing handshake.
    void dropAll();
    //! Closes every socket with a closing handshake, as a server going away does.
    void closeAll(QWebSocketProtocol::CloseCode code, const QString &reason);

public slots:
    //! "message:new" for a message (an object in the inbox's message form) added to a conversation.
    void messageAdded(const QString &workspaceId, const QString &conversationId, const QJsonObject &message);
    //! "message:deleted".
    void messageDeleted(const QString &workspaceId, const QString &conversationId, const QString &messageId);
    //! "conversation:updated" with the fields of `changes` that the frame carries ("status",
    //! "assignedAgentId", "aiHandling").
    void conversationUpdated(const QString &workspaceId, const QString &conversationId, const QJsonObject &changes);
    //! "conversation:read" with `read`'s "messageIds" and "readAt".
    void conversationRead(const QString &workspaceId, const QString &conversationId, const QJsonObject &read);

signals:
    //! A socket was accepted and greeted.
    void connected();
    //! A socket sent a subscribe frame, which the hub applied.
    void subscribed();

private:
    struct Grant {
        QString workspaceId;
        QString agentId;
        QDateTime expiresAt;
    };
    struct Connection {
        std::unique_ptr<QWebSocket> socket;
        QString workspaceId;
        QString agentId;
        QString scope = QStringLiteral("mine");
        std::optional<QString> activeConversationId;
        bool includeInternal = false;
    };

    //! Closes a socket the hub no longer serves; it goes once the client has answered, or with the hub.
    void letClose(std::unique_ptr<QWebSocket> socket, QWebSocketProtocol::CloseCode code, const QString &reason);
    void received(QWebSocket *socket, const QString &text);
    void forget(QWebSocket *socket);
    [[nodiscard]] Connection *connectionOf(QWebSocket *socket);
    [[nodiscard]] static bool wants(const Connection &connection, const QJsonObject &frame);

    QHash<QString, Grant> m_grants;
    std::vector<Connection> m_connections;
    int m_refusedTokenRequests = 0;
};

} // namespace StandIn

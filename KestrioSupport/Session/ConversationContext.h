#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace Kestrio {

class AppSession;

//! What every part of an open conversation shares: which conversation it is and the session it
//! belongs to. The conversation screen makes it before its parts and hands it to each of them, so
//! that a part runs its own actions instead of having the screen forward them. The id is set once;
//! the session may change or go (a part then does nothing). Main thread only.
class ConversationContext : public QObject {
    Q_OBJECT

public:
    //! What a part starts with the session: the session and the conversation's id, both good for
    //! the call only (copy what the task keeps past its first wait).
    using SessionTask = std::function<QCoro::Task<>(AppSession &session, const QString &conversationId)>;

    explicit ConversationContext(QObject *parent = nullptr);

    [[nodiscard]] AppSession *session() const { return m_session; }
    void setSession(AppSession *session);
    [[nodiscard]] const QString &conversationId() const { return m_conversationId; }
    //! A context stays with its conversation: only the first non-empty id is taken; whether it was.
    bool setConversationId(const QString &conversationId);

    //! Starts the task for `part` on the next turn of the event loop, with the session and the
    //! conversation of that moment; nothing starts when the session or `part` is gone by then.
    void start(QObject *part, SessionTask task) const;
    //! Starts the task at once: it runs up to its first wait, its request on the way, before this
    //! returns. For what the agent confirmed, which must reach the server even when the screen
    //! closes right after; the task checks its part after each wait. Nothing starts without a session.
    void startNow(QObject *part, SessionTask task) const;

signals:
    void sessionChanged();
    void conversationIdChanged();

private:
    QPointer<AppSession> m_session;
    QString m_conversationId;
};

} // namespace Kestrio

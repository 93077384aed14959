#pragma once

#include "QuorvelKit/Inbox/InboxSyncAPI.h"
#include "QuorvelKit/Realtime/ReadReceiptStore.h"
#include "QuorvelKit/Realtime/RealtimeClient.h"
#include "QuorvelKit/Realtime/RealtimeConnectionState.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"
#include "QuorvelKit/Realtime/RealtimeSubscription.h"
#include "QuorvelKit/Realtime/TypingTracker.h"
#include "QuorvelKit/Visitor/VisitorPresence.h"
#include "Session/SessionService.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QJSEngine;
class QQmlEngine;

namespace Quorvel {
class RealtimeSleeper;
struct Contact;
struct InboxSyncPage;
} // namespace Quorvel

namespace Kestrio {

class AppSession;
class SystemLifecycle;

//! The app's side of the realtime connection, for the active account: turns the kit client's
//! signals into the state the screens observe (connection, visitor presence, typing, read receipts,
//! conversations to refresh, a tick that asks the conversation screen to fill gaps) and republishes
//! every live event. Catches up through the inbox sync whenever events may have been missed: after
//! a reconnect, a wake-up, the network's return, or signals the client had to push out unread.
//! Main thread only.
class RealtimeStore : public QObject, public SessionService {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    //! "idle", "connecting", "connected" or "reconnecting".
    Q_PROPERTY(QString connectionState READ connectionStateText NOTIFY connectionStateChanged)
    //! Contact id to {"online": bool, "lastSeenAt": date or undefined}.
    Q_PROPERTY(QVariantMap presence READ presenceMap NOTIFY presenceChanged)
    Q_PROPERTY(QStringList typingConversationIds READ typingConversationIdList NOTIFY typingChanged)
    //! Message id to the time the visitor read it.
    Q_PROPERTY(QVariantMap receipts READ receiptMap NOTIFY receiptsChanged)
    Q_PROPERTY(QStringList conversationsNeedingRefresh READ conversationsNeedingRefreshList NOTIFY
                   conversationsNeedingRefreshChanged)
    Q_PROPERTY(int conversationGapTick READ conversationGapTick NOTIFY conversationGapTickChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies {
        std::unique_ptr<Quorvel::RealtimeClient> client;
        Quorvel::InboxSyncAPI syncAPI;
        //! Where an ended sign-in is reported; the store joins it as one of its services.
        AppSession *session = nullptr;
        SystemLifecycle *lifecycle = nullptr;
        Clock now;
        //! Waits out the back-off before a connection ended by a lost sign-in starts again.
        std::shared_ptr<Quorvel::RealtimeSleeper> sleeper;
        //! Draws the back-off jitter in 0…1; none draws at random.
        std::function<double()> jitter;
    };

    //! The realtime client of the session's active account (socket tokens through the session's
    //! client, real sockets and timers, a ping every 25 s) and the session's inbox sync.
    [[nodiscard]] static Dependencies dependenciesFor(AppSession &session, SystemLifecycle &lifecycle);

    static void setQmlInstance(RealtimeStore *store);
    //! The store the program handed to QML; null when it set none.
    [[nodiscard]] static RealtimeStore *qmlInstanceIfSet();
    [[nodiscard]] static RealtimeStore *create(QQmlEngine *, QJSEngine *);

    explicit RealtimeStore(Dependencies dependencies, QObject *parent = nullptr);
    ~RealtimeStore() override;

    [[nodiscard]] const Quorvel::RealtimeConnectionState &connectionStateValue() const { return m_connectionState; }
    [[nodiscard]] QString connectionStateText() const;
    [[nodiscard]] const QHash<QString, Quorvel::VisitorPresence> &presenceByContact() const { return m_presence; }
    [[nodiscard]] QVariantMap presenceMap() const;
    [[nodiscard]] const QSet<QString> &typingConversationIds() const { return m_typingIds; }
    [[nodiscard]] QStringList typingConversationIdList() const;
    [[nodiscard]] const Quorvel::ReadReceiptStore &receipts() const { return m_receipts; }
    [[nodiscard]] QVariantMap receiptMap() const;
    [[nodiscard]] const QSet<QString> &conversationsNeedingRefresh() const { return m_needingRefresh; }
    [[nodiscard]] QStringList conversationsNeedingRefreshList() const;
    [[nodiscard]] int conversationGapTick() const { return m_gapTick; }
    [[nodiscard]] const std::optional<QString> &syncCursor() const { return m_syncCursor; }
    [[nodiscard]] bool isActive() const { return m_isActive; }

    //! Starts the connection for the account; when already active, only a known agent id is taken.
    void activate(const std::optional<QString> &agentId) override;
    //! Forgets everything of the account, the conversation on screen included, and shuts the
    //! client down.
    [[nodiscard]] QCoro::Task<> deactivate() override;
    //! The sign-in that the socket found refused is still good: the connection starts again after
    //! the reconnect back-off, which grows until a connection opens.
    void signInConfirmed() override;

    //! The conversation on screen, whose events always pass; none when none is open.
    void setActiveConversation(const std::optional<QString> &conversationId);
    Q_INVOKABLE void setActiveConversationId(const QString &conversationId);
    Q_INVOKABLE void clearActiveConversation() { setActiveConversation(std::nullopt); }
    //! A screen shows the conversation's visitor: their presence is known from now on, unless a
    //! live report already is.
    void seedPresence(const Quorvel::Contact &contact, const QString &conversationId);
    //! Messages a screen loaded carry read times too.
    void recordReceipts(const QList<Quorvel::Message> &messages);
    //! The screen has refreshed these conversations.
    Q_INVOKABLE void markRefreshed(const QStringList &conversationIds);

signals:
    void connectionStateChanged();
    //! Any visitor's presence changed.
    void presenceChanged();
    //! This contact's presence changed (came, changed or went); presenceChanged follows.
    void contactPresenceChanged(const QString &contactId);
    void typingChanged();
    void receiptsChanged();
    void conversationsNeedingRefreshChanged();
    void conversationGapTickChanged();
    //! Every live event the store handled, after the state it implies was published.
    void events(const Quorvel::RealtimeEvent &event);

private:
    void scheduleDrain();
    //! Takes every waiting signal; never waits on the network, so signals cannot pile up behind a
    //! catch-up.
    void drain();
    void handleSignal(const Quorvel::RealtimeSignal &signal);
    void handleEvent(const Quorvel::RealtimeEvent &event);
    void authenticationLost();
    [[nodiscard]] QCoro::Task<> restartAfter(double seconds, std::stop_token stop);
    //! Raises the gap tick, then asks the inbox sync for what was missed.
    void catchUp();
    [[nodiscard]] QCoro::Task<> resync(std::stop_token stop);
    void applySyncPage(const Quorvel::InboxSyncPage &page);
    void updatePresence(const QString &contactId, bool online);
    void sweepTyping();
    void expireTyping();
    void suspend();
    void resume();
    void regainNetwork();
    void markNeedingRefresh(const QString &conversationId);

    void setConnectionState(const Quorvel::RealtimeConnectionState &state);
    //! Records the contact's presence; whether that changed it. Tells no one: see announcePresence.
    bool putPresence(const QString &contactId, const Quorvel::VisitorPresence &presence);
    void announcePresence(const QStringList &changedContactIds);
    void setTyping(QSet<QString> ids);
    void setReceipts(Quorvel::ReadReceiptStore receipts);
    void setNeedingRefresh(QSet<QString> ids);

    std::unique_ptr<Quorvel::RealtimeClient> m_client;
    Quorvel::InboxSyncAPI m_syncAPI;
    QPointer<AppSession> m_session;
    Clock m_now;
    std::shared_ptr<Quorvel::RealtimeSleeper> m_sleeper;
    std::function<double()> m_jitter;

    Quorvel::RealtimeConnectionState m_connectionState;
    QHash<QString, Quorvel::VisitorPresence> m_presence;
    QSet<QString> m_typingIds;
    Quorvel::ReadReceiptStore m_receipts;
    QSet<QString> m_needingRefresh;
    int m_gapTick = 0;

    Quorvel::TypingTracker m_typing;
    QTimer m_typingSweeper;
    Quorvel::RealtimeSubscription m_subscription;
    std::optional<QString> m_syncCursor;
    //! Ends the catch-ups of the account when it stops being active.
    std::stop_source m_syncs;
    bool m_isActive = false;
    //! Counts activations, so that a start held back for the first screen runs for the latest only.
    quint64 m_activations = 0;
    //! Set on activation: signals still queued from before it are dropped until the new run connects.
    bool m_awaitingFreshConnection = false;
    //! Cleared on activation: the account's first connection follows screens that have just loaded
    //! everything, so it has missed nothing, though the client reports every connection after its
    //! first (another account's included) as resumed.
    bool m_connectedSinceActivation = false;
    //! The connection stopped because the server refused the sign-in, and waits for the session's check.
    bool m_stoppedForSignIn = false;
    //! Restarts after a lost sign-in since the last connection opened: the back-off's attempt.
    int m_signInRestarts = 0;
    QTimer m_drainTimer;
};

} // namespace Kestrio

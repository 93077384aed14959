/*
 * Keeps the live state that screens read (connection, visitor presence, typing, read receipts,
 * conversations to reload) up to date from a realtime client and from sync pages. A queued signal
 * starts a zero timer, drain() empties the queue, handleSignal() drops what does not belong to the
 * current activation, and handleEvent() changes the state and passes the event on. The setters of
 * that state emit only on a real change. Gaps are filled by catchUp(), which asks the sync API
 * from m_syncCursor. Signals count only between activate() and deactivate(), which clears the
 * account's state and stops pending work through m_syncs.
 */
#include "Realtime/RealtimeStore.h"

#include "Controls/SharedForQml.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/InboxSyncPage.h"
#include "QuorvelKit/Models/Contact.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Realtime/RealtimeBackoff.h"
#include "QuorvelKit/Realtime/RealtimeSleeper.h"
#include "QuorvelKit/Realtime/TimerRealtimeSleeper.h"
#include "QuorvelKit/Realtime/WebSocketRealtimeSocketFactory.h"
#include "QuorvelKit/Realtime/WsTokenAPI.h"
#include "Realtime/SystemLifecycle.h"
#include "Session/AppSession.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace Kestrio {

using Quorvel::RealtimeConnectionState;
using Quorvel::RealtimeEvent;
using Quorvel::RealtimeSignal;
using Quorvel::VisitorPresence;

namespace {

// Does not own the store; the store's destructor clears it if it still points there.
RealtimeStore *qmlInstance = nullptr;

constexpr int typingSweepMilliseconds = 1000;
constexpr double pingIntervalSeconds = 25.0;

// A QSet has no stable order, so sorting gives equal sets equal lists.
QStringList sortedList(const QSet<QString> &ids)
{
    QStringList list(ids.cbegin(), ids.cend());
    list.sort();
    return list;
}

} // namespace

RealtimeStore::Dependencies RealtimeStore::dependenciesFor(AppSession &session, SystemLifecycle &lifecycle)
{
    const Quorvel::WsTokenAPI tokens(session.client());
    auto sleeper = std::make_shared<Quorvel::TimerRealtimeSleeper>();
    // The token API is captured by value because the client keeps the callback after this
    // function's locals are gone. The sleeper is shared: the client and the store's own restart
    // delay use the same one.
    auto client = std::make_unique<Quorvel::RealtimeClient>(
        [tokens](std::stop_token stop) { return tokens.socketURL(std::move(stop)); },
        std::make_shared<Quorvel::WebSocketRealtimeSocketFactory>(), sleeper,
        Quorvel::RealtimeClient::Options{.pingInterval = pingIntervalSeconds, .subscription = {}, .jitter = {}});
    // The jitter is left empty here, and the constructor then falls back to
    // RealtimeBackoff::randomJitter.
    return Dependencies{
        .client = std::move(client),
        .syncAPI = Quorvel::InboxSyncAPI(session.client()),
        .session = &session,
        .lifecycle = &lifecycle,
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .sleeper = std::move(sleeper),
        .jitter = {},
    };
}

void RealtimeStore::setQmlInstance(RealtimeStore *store)
{
    qmlInstance = store;
}

RealtimeStore *RealtimeStore::qmlInstanceIfSet()
{
    return qmlInstance;
}

RealtimeStore *RealtimeStore::create(QQmlEngine *, QJSEngine *)
{
    // setQmlInstance() has to run before the QML engine asks for the singleton, since the pointer
    // is dereferenced next.
    Q_ASSERT_X(qmlInstance, "RealtimeStore::create", "the program sets the store before loading QML");
    return sharedForQml(*qmlInstance);
}

// The subscription is read through m_client, as the pointer in dependencies has been moved from by
// then. Members are initialised in declaration order, so m_client must stay declared before
// m_subscription.
RealtimeStore::RealtimeStore(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_client(std::move(dependencies.client)), m_syncAPI(std::move(dependencies.syncAPI)),
      m_session(dependencies.session), m_now(std::move(dependencies.now)), m_sleeper(std::move(dependencies.sleeper)),
      m_jitter(dependencies.jitter ? std::move(dependencies.jitter)
                                   : std::function<double()>(Quorvel::RealtimeBackoff::randomJitter)),
      m_subscription(m_client->subscription())
{
    // The signals of one event-loop turn are taken together, on the next turn.
    m_drainTimer.setSingleShot(true);
    m_drainTimer.setInterval(0);
    connect(&m_drainTimer, &QTimer::timeout, this, &RealtimeStore::drain);
    connect(m_client.get(), &Quorvel::RealtimeClient::signalQueued, this, &RealtimeStore::scheduleDrain);
    // Only set up here; sweepTyping() starts the timer once somebody types, so an idle store does
    // not wake every second.
    m_typingSweeper.setInterval(typingSweepMilliseconds);
    connect(&m_typingSweeper, &QTimer::timeout, this, &RealtimeStore::expireTyping);
    if (SystemLifecycle *lifecycle = dependencies.lifecycle) {
        connect(lifecycle, &SystemLifecycle::suspending, this, &RealtimeStore::suspend);
        connect(lifecycle, &SystemLifecycle::resumed, this, &RealtimeStore::resume);
        connect(lifecycle, &SystemLifecycle::networkRegained, this, &RealtimeStore::regainNetwork);
    }
    // The session may be null. When there is one, the destructor undoes this registration.
    if (m_session)
        m_session->addService(this);
}

RealtimeStore::~RealtimeStore()
{
    // Waits and syncs still pending hold tokens of this source and see the stop when they wake.
    m_syncs.request_stop();
    if (m_session)
        m_session->removeService(this);
    if (qmlInstance == this)
        qmlInstance = nullptr;
}

// MARK: Published state

QString RealtimeStore::connectionStateText() const
{
    switch (m_connectionState.kind) {
    case RealtimeConnectionState::Kind::idle:
        return QStringLiteral("idle");
    case RealtimeConnectionState::Kind::connecting:
        return QStringLiteral("connecting");
    case RealtimeConnectionState::Kind::connected:
        return QStringLiteral("connected");
    case RealtimeConnectionState::Kind::reconnecting:
        return QStringLiteral("reconnecting");
    }
    return QStringLiteral("idle");
}

QVariantMap RealtimeStore::presenceMap() const
{
    QVariantMap map;
    for (auto entry = m_presence.cbegin(); entry != m_presence.cend(); ++entry) {
        QVariantMap presence{{QStringLiteral("online"), entry->online()}};
        // Without a known time the key is left out, so QML reads undefined and not an invalid
        // date.
        if (entry->lastSeenAt())
            presence.insert(QStringLiteral("lastSeenAt"), *entry->lastSeenAt());
        map.insert(entry.key(), presence);
    }
    return map;
}

QStringList RealtimeStore::typingConversationIdList() const
{
    return sortedList(m_typingIds);
}

QVariantMap RealtimeStore::receiptMap() const
{
    QVariantMap map;
    for (auto entry = m_receipts.readAt().cbegin(); entry != m_receipts.readAt().cend(); ++entry)
        map.insert(entry.key(), *entry);
    return map;
}

QStringList RealtimeStore::conversationsNeedingRefreshList() const
{
    return sortedList(m_needingRefresh);
}

void RealtimeStore::setConnectionState(const RealtimeConnectionState &state)
{
    if (m_connectionState == state)
        return;
    m_connectionState = state;
    emit connectionStateChanged();
}

bool RealtimeStore::putPresence(const QString &contactId, const VisitorPresence &presence)
{
    // Returns whether the stored entry changed and leaves the signal to the caller, so a sync page
    // can store many contacts before announcing them together.
    const auto known = m_presence.constFind(contactId);
    if (known != m_presence.cend() && *known == presence)
        return false;
    m_presence.insert(contactId, presence);
    return true;
}

// Presence is changed in place and told contact by contact: a burst of reports must cost each
// listener the rows of those contacts only, never a copy of every visitor's presence.
void RealtimeStore::announcePresence(const QStringList &changedContactIds)
{
    if (changedContactIds.isEmpty())
        return;
    for (const QString &contactId : changedContactIds)
        emit contactPresenceChanged(contactId);
    // Sent once for the batch: five changed contacts give five contactPresenceChanged signals and
    // one presenceChanged.
    emit presenceChanged();
}

void RealtimeStore::setTyping(QSet<QString> ids)
{
    if (m_typingIds == ids)
        return;
    m_typingIds = std::move(ids);
    emit typingChanged();
}

void RealtimeStore::setReceipts(Quorvel::ReadReceiptStore receipts)
{
    if (m_receipts == receipts)
        return;
    m_receipts = std::move(receipts);
    emit receiptsChanged();
}

void RealtimeStore::setNeedingRefresh(QSet<QString> ids)
{
    if (m_needingRefresh == ids)
        return;
    m_needingRefresh = std::move(ids);
    emit conversationsNeedingRefreshChanged();
}

void RealtimeStore::markNeedingRefresh(const QString &conversationId)
{
    // Works on a copy so that setNeedingRefresh() can compare old and new; marking a conversation
    // that is already marked emits nothing.
    QSet<QString> ids = m_needingRefresh;
    ids.insert(conversationId);
    setNeedingRefresh(std::move(ids));
}

// MARK: Operations of the screens and the session

void RealtimeStore::activate(const std::optional<QString> &agentId)
{
    // Even when already active: an earlier activation without the id must not leave "mine" unfiltered.
    if (agentId)
        m_client->setCurrentAgentId(agentId);
    if (m_isActive)
        return;
    m_isActive = true;
    // Signals of an earlier run may still be queued, so handleSignal() ignores everything until
    // this run reports connecting.
    m_awaitingFreshConnection = true;
    m_connectedSinceActivation = false;
    // Without a session there is no first screen to wait for.
    if (!m_session) {
        m_client->start();
        return;
    }
    // At start the socket waits until the first screen has been drawn; it shows nothing there.
    m_session->firstScreen().whenOpen(this, [this, generation = ++m_activations] {
        // The callback may run after a sign-out and a new sign-in. If the first activation took
        // number 1 and the second 2, the first callback compares 1 with 2 and does nothing, so one
        // start remains.
        if (m_isActive && generation == m_activations)
            m_client->start();
    });
}

QCoro::Task<> RealtimeStore::deactivate()
{
    // Cleared first, so signals that are still queued are ignored. The task runs at once up to its
    // co_await, so the account's state is gone before the caller gets control back, and only the
    // client's shutdown is waited for.
    m_isActive = false;
    m_awaitingFreshConnection = false;
    m_stoppedForSignIn = false;
    m_signInRestarts = 0;
    m_typingSweeper.stop();
    m_syncs.request_stop();
    // A stop source cannot be reset. Without a new one, the next account's syncs would start out
    // already stopped.
    m_syncs = std::stop_source();
    setConnectionState(RealtimeConnectionState::idle());
    // The ids are taken before clearing so that listeners of each removed contact can still be
    // told.
    const QStringList known = m_presence.keys();
    m_presence.clear();
    announcePresence(known);
    m_typing.reset();
    setTyping({});
    setReceipts({});
    setNeedingRefresh({});
    // The cursor belongs to this account's sync; the next account has to start without one.
    m_syncCursor.reset();
    // The next account must never subscribe with this one's conversation or be filtered as this agent.
    m_subscription.activeConversationId.reset();
    m_client->updateSubscription(m_subscription);
    m_client->setCurrentAgentId(std::nullopt);
    co_await m_client->shutdown();
}

void RealtimeStore::setActiveConversation(const std::optional<QString> &conversationId)
{
    m_subscription.activeConversationId = conversationId;
    m_client->updateSubscription(m_subscription);
}

void RealtimeStore::setActiveConversationId(const QString &conversationId)
{
    // QML passes a plain string, where empty means that no conversation is open.
    setActiveConversation(conversationId.isEmpty() ? std::nullopt : std::optional(conversationId));
}

void RealtimeStore::seedPresence(const Quorvel::Contact &contact, const QString &)
{
    // A loaded contact only fills a blank; presence already known here is kept.
    if (m_presence.contains(contact.id))
        return;
    putPresence(contact.id, VisitorPresence(contact));
    announcePresence({contact.id});
}

void RealtimeStore::recordReceipts(const QList<Quorvel::Message> &messages)
{
    Quorvel::ReadReceiptStore receipts = m_receipts;
    receipts.record(messages);
    setReceipts(std::move(receipts));
}

void RealtimeStore::markRefreshed(const QStringList &conversationIds)
{
    // Ids that are not marked are ignored, and if none was marked no signal goes out.
    QSet<QString> ids = m_needingRefresh;
    for (const QString &id : conversationIds)
        ids.remove(id);
    setNeedingRefresh(std::move(ids));
}

// MARK: The client's signals

void RealtimeStore::scheduleDrain()
{
    // The timer stays active until it fires, so ten signals in one turn lead to one drain.
    if (!m_drainTimer.isActive())
        m_drainTimer.start();
}

void RealtimeStore::drain()
{
    // Signals pushed out unread are events this store never saw: a gap like any drop.
    if (m_client->takeDroppedSignalCount() > 0 && m_isActive && !m_awaitingFreshConnection)
        catchUp();
    // One shot of the timer stands for however many signals came, so the queue is read until it is
    // empty.
    while (const std::optional<RealtimeSignal> signal = m_client->takeSignal())
        handleSignal(*signal);
}

void RealtimeStore::handleSignal(const RealtimeSignal &signal)
{
    if (!m_isActive)
        return;
    const auto *state = signal.as<RealtimeSignal::State>();
    if (m_awaitingFreshConnection) {
        // Only a connecting state opens the gate, and that same signal is then handled below. An
        // event or a connected state that comes before it is dropped.
        if (!state || state->state != RealtimeConnectionState::connecting())
            return;
        m_awaitingFreshConnection = false;
    }
    if (state) {
        setConnectionState(state->state);
    } else if (const auto *connected = signal.as<RealtimeSignal::Connected>()) {
        // A working connection ends the series of restarts after sign-in, so the next one counts
        // from 1 again.
        m_signInRestarts = 0;
        // Catches up only if this activation was connected before. A first connection flagged as
        // resumed gets false from the exchange and skips it; the next one gets true and catches
        // up. The line below sets the flag when the exchange was not reached.
        if (connected->resumedAfterDrop && std::exchange(m_connectedSinceActivation, true))
            catchUp();
        m_connectedSinceActivation = true;
    } else if (const auto *event = signal.as<RealtimeSignal::Event>()) {
        handleEvent(event->event);
    } else if (signal.as<RealtimeSignal::AuthenticationLost>()) {
        authenticationLost();
    }
}

void RealtimeStore::authenticationLost()
{
    setConnectionState(RealtimeConnectionState::idle());
    // The ended run stays recorded until a stop, so the next activation can start it again.
    m_client->stop();
    // Set before the session is told, so that a signInConfirmed() arriving during that call
    // already finds it.
    m_stoppedForSignIn = true;
    if (m_session)
        m_session->handleAPIError(
            std::make_exception_ptr(Quorvel::QuorvelError(Quorvel::QuorvelError::SessionExpired{})));
}

void RealtimeStore::signInConfirmed()
{
    // The exchange uses the flag up: a second confirmation for the same loss does not schedule
    // another restart. While inactive it is not reached.
    if (!m_isActive || !std::exchange(m_stoppedForSignIn, false))
        return;
    // A server that refuses the socket yet accepts the check must not be asked again at once.
    const double delay = Quorvel::RealtimeBackoff::delay(++m_signInRestarts, m_jitter());
    // The token is taken now, from the current source, so a later deactivate() cancels this
    // restart and not those of the next activation.
    Quorvel::detach(this, [this, delay, stop = m_syncs.get_token()] { return restartAfter(delay, stop); });
}

QCoro::Task<> RealtimeStore::restartAfter(double seconds, std::stop_token stop)
{
    // The store can be destroyed during the wait. The weak pointer goes to settle(), and the local
    // shared pointer keeps the sleeper alive until the coroutine ends.
    const QPointer<RealtimeStore> self(this);
    const std::shared_ptr<Quorvel::RealtimeSleeper> sleeper = m_sleeper;
    const auto slept = co_await Quorvel::settle(self, sleeper->sleep(seconds, stop));
    // Woken early by a change of account: that one starts its own connection.
    if (!slept || !slept->succeeded() || stop.stop_requested())
        co_return;
    // Members are touched again only here, after the checks above have passed.
    m_client->start();
}

void RealtimeStore::handleEvent(const RealtimeEvent &event)
{
    if (const auto *typing = event.as<RealtimeEvent::Typing>()) {
        if (m_typing.record(typing->data, m_now()))
            sweepTyping();
    } else if (const auto *stopped = event.as<RealtimeEvent::TypingStop>()) {
        if (m_typing.stop(stopped->data))
            sweepTyping();
    } else if (const auto *created = event.as<RealtimeEvent::MessageNew>()) {
        const Quorvel::RealtimeMessage &message = created->message;
        // The visitor's own message ends their typing at once. Messages from other senders leave
        // it alone, as clear() is then not called.
        if (message.senderType == Quorvel::MessageSenderType::contact && m_typing.clear(message.conversationId))
            sweepTyping();
        markNeedingRefresh(message.conversationId);
    } else if (const auto *deleted = event.as<RealtimeEvent::MessageDeleted>()) {
        markNeedingRefresh(deleted->conversationId);
    } else if (const auto *updated = event.as<RealtimeEvent::ConversationUpdated>()) {
        markNeedingRefresh(updated->data.id);
    } else if (const auto *presence = event.as<RealtimeEvent::PresenceChanged>()) {
        updatePresence(presence->contactId, presence->online);
    } else if (const auto *read = event.as<RealtimeEvent::ConversationRead>()) {
        Quorvel::ReadReceiptStore receipts = m_receipts;
        receipts.applyRead(read->data);
        setReceipts(std::move(receipts));
    }
    // Emitted last, so listeners find the store already updated; events without a branch above are
    // passed on too.
    emit events(event);
}

void RealtimeStore::updatePresence(const QString &contactId, bool online)
{
    // A contact not seen before starts with no last-seen time, then takes the report like a known
    // one.
    VisitorPresence entry = m_presence.value(contactId, VisitorPresence(online, std::nullopt));
    entry.update(online, m_now());
    if (putPresence(contactId, entry))
        announcePresence({contactId});
}

// MARK: Typing

void RealtimeStore::sweepTyping()
{
    // Recomputes the published set, then runs the sweeper only while there are entries that can
    // still expire.
    setTyping(m_typing.typingConversationIds(m_now()));
    if (m_typing.lastHeard().isEmpty())
        m_typingSweeper.stop();
    else if (!m_typingSweeper.isActive())
        m_typingSweeper.start();
}

void RealtimeStore::expireTyping()
{
    // Most ticks can end here: with nothing expired, the set and the timer stay as they are.
    if (m_typing.expire(m_now()).isEmpty())
        return;
    setTyping(m_typing.typingConversationIds(m_now()));
    if (m_typing.lastHeard().isEmpty())
        m_typingSweeper.stop();
}

// MARK: Catching up

void RealtimeStore::catchUp()
{
    // The tick rises before the sync is asked for, so its listeners hear of the gap even if the
    // request fails.
    ++m_gapTick;
    emit conversationGapTickChanged();
    Quorvel::detach(this, [this, stop = m_syncs.get_token()] { return resync(stop); });
}

QCoro::Task<> RealtimeStore::resync(std::stop_token stop)
{
    const QPointer<RealtimeStore> self(this);
    // A copy in the coroutine, so the API object does not depend on the store outliving the
    // request.
    const Quorvel::InboxSyncAPI api = m_syncAPI;
    const auto page = co_await Quorvel::settle(self, api.sync(m_syncCursor, m_subscription.scope, stop));
    // A failure is dropped without a word: the next catch-up asks again from the same cursor. A page
    // asked for an account that is no longer active is not this account's news.
    if (!page || !page->succeeded() || stop.stop_requested())
        co_return;
    applySyncPage(page->value());
}

void RealtimeStore::applySyncPage(const Quorvel::InboxSyncPage &page)
{
    // Moves forward only with a page that arrived, which is what lets a failed sync be repeated
    // from the old position.
    m_syncCursor = page.cursor;
    // A truncated page starts from an empty receipt store, and what was held before is dropped;
    // any other page adds to the known receipts.
    Quorvel::ReadReceiptStore receipts = page.truncated ? Quorvel::ReadReceiptStore() : m_receipts;
    QList<Quorvel::Message> messages;
    messages.reserve(page.messages.size());
    for (const Quorvel::SyncedMessage &message : page.messages)
        messages.append(message.message());
    receipts.record(messages);
    setReceipts(std::move(receipts));

    QStringList changedPresence;
    QSet<QString> needingRefresh = m_needingRefresh;
    for (const Quorvel::SyncedConversation &conversation : page.conversations) {
        const Quorvel::Contact &contact = conversation.contact;
        // The page decides whether the contact is online, but a last-seen time already known is
        // kept: a contact stored as offline since 10:00 and now reported online keeps 10:00. An
        // unknown contact takes the time from the page.
        const VisitorPresence known = m_presence.value(contact.id, VisitorPresence(contact));
        if (putPresence(contact.id, VisitorPresence(contact.online, known.lastSeenAt())))
            changedPresence.append(contact.id);
        needingRefresh.insert(conversation.id);
    }
    // The set absorbs repeats: a conversation listed with three messages of its own is inserted
    // four times and marked once.
    for (const Quorvel::SyncedMessage &message : page.messages)
        needingRefresh.insert(message.conversationId);
    // Announced after the loop, so a listener reacting to one contact already sees the whole
    // page's presence.
    announcePresence(changedPresence);
    setNeedingRefresh(std::move(needingRefresh));
}

// MARK: The system's lifecycle

void RealtimeStore::suspend()
{
    if (!m_isActive)
        return;
    // m_isActive stays true, which is how resume() knows to start again. Presence, receipts and
    // the cursor are kept as well; typing is cleared because a stop event could not arrive while
    // the socket is down.
    m_client->stop();
    setConnectionState(RealtimeConnectionState::idle());
    m_typing.reset();
    setTyping({});
    m_typingSweeper.stop();
}

void RealtimeStore::resume()
{
    if (!m_isActive)
        return;
    m_client->start();
    // Asked for right away, without waiting for the socket to report that it is connected.
    catchUp();
}

void RealtimeStore::regainNetwork()
{
    if (!m_isActive)
        return;
    // A socket opened on the lost network is dead even if it has not noticed yet.
    m_client->stop();
    // Takes the same path as waking up: start again, then catch up on what the dead socket missed.
    // Unlike in suspend(), typing is not cleared.
    resume();
}

} // namespace Kestrio

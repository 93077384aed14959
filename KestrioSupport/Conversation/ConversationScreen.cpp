/*
 * Ties the parts of one open conversation together and passes the session, realtime store and
 * conversation id on to those that need them. The host sets these before appear(), which claims
 * the conversation as the visible one, subscribes to live events and starts load(); disappear()
 * undoes the claim and the subscriptions and asks that load to stop. Live events and gap ticks go
 * through m_liveEvents, and a new visitor message leads to another mark-read. The coroutines hold
 * guarded pointers and copies, since the screen or session can go while they wait.
 */
#include "Conversation/ConversationScreen.h"
#include "Controls/LanguageChange.h"

#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/ConversationTitleRules.h"
#include "Session/PushCoordinator.h"

#include <exception>
#include <utility>

using Quorvel::InboxAPI;

namespace Kestrio {

ConversationScreen::ConversationScreen(QObject *parent) : ConversationScreen(RefreshClock::system(), parent)
{
}

// Members initialise in the order the class declares them, whatever this list says, so m_context,
// m_model, m_composer, m_attachments and m_actions must be declared ahead of the parts built from
// references to them.
ConversationScreen::ConversationScreen(std::shared_ptr<RefreshClock> clock, QObject *parent)
    : QObject(parent), m_context(new ConversationContext(this)), m_model(new ConversationViewModel(*m_context, this)),
      m_liveEvents(new ConversationLiveEvents(*m_model, std::move(clock), this)), m_composer(new ComposerModel(this)),
      m_attachments(new AttachmentTray(this)),
      m_actions(new ConversationActions(*m_context, *m_model, *m_composer, *m_attachments, this)),
      m_flags(new ConversationFlags(*m_context, *m_model, this)),
      m_moderation(new ConversationModeration(*m_context, *m_model, *m_actions, this)),
      m_rowActions(new ConversationRowActions(*m_context, *m_model, *m_composer, this)),
      m_menu(new ConversationMenu(*m_context, *m_model, *m_actions, this)),
      m_header(new ConversationHeader(
          *m_model, *m_actions, [] { return QDateTime::currentDateTimeUtc(); }, this)),
      m_rating(new ConversationRatingViewModel(this)),
      m_rename(new RenameConversationViewModel(*m_context, *m_model, this)), m_display(new MessageDisplayContext(this))
{
    // The composer gets two separate facts, which can both be true: with one of two files uploaded
    // there is something ready and something unready.
    connect(m_attachments, &AttachmentTray::readinessChanged, m_composer, [this] {
        m_composer->setAttachmentReadiness(!m_attachments->readyAttachments().isEmpty(),
                                           m_attachments->hasUnreadyItems());
    });
    connect(m_attachments, &AttachmentTray::noticeRaised, m_model,
            qOverload<const QString &>(&ConversationViewModel::raiseNotice));
    // The composer's notices speak of the reply being written; sending it takes them back.
    connect(m_composer, &ComposerModel::noticeRaised, m_model,
            [this](const QString &text) { m_model->raiseNotice(text, m_composer); });
    connect(m_model, &ConversationViewModel::messageDeleted, m_composer, &ComposerModel::messageDeleted);
    // Every list the server sends carries read marks; a catch-up may have emptied the store's.
    connect(m_model, &ConversationViewModel::messagesLoaded, this, [this](const QList<Quorvel::Message> &messages) {
        if (m_realtime)
            m_realtime->recordReceipts(messages);
    });
    // Refreshes what is derived from the detail. The title signal also feeds the rating's contact
    // name through the connection below, and an absent detail clears the rating.
    connect(m_model, &ConversationViewModel::detailChanged, this, [this] {
        const std::optional<Quorvel::ConversationDetail> &detail = m_model->detail();
        m_rating->setRating(detail ? detail->rating : std::nullopt);
        emit displayTitleChanged();
        reportStatusChange();
    });
    connect(this, &ConversationScreen::displayTitleChanged, m_rating,
            [this] { m_rating->setContactName(displayTitle()); });
    connect(m_model, &ConversationViewModel::errorMessageChanged, this, &ConversationScreen::loadFailureTextChanged);
    connect(m_model, &ConversationViewModel::messagesChanged, this, [this] { m_messages.apply(m_model->messages()); });
    // The notes are rebuilt whole on each change, so a message that lost its flag drops out by
    // being absent from the hash.
    connect(m_flags, &ConversationFlags::flagsChanged, this, [this] {
        QHash<QString, QString> notes;
        for (const QString &id : m_flags->flaggedMessageIds())
            notes.insert(id, m_flags->flagNote(id));
        m_messages.setFlags(notes);
    });
    LanguageChange::notify(this, &ConversationScreen::displayTitleChanged, &ConversationScreen::loadFailureTextChanged);
    // The starting text counts as reported, so the first detailChanged announces a status only if
    // the text has moved away from it.
    m_reportedStatus = m_model->statusText();
}

ConversationScreen::~ConversationScreen()
{
    // Requests still running end on their own and find the screen gone; stopping them here would
    // resume their coroutines inside this destructor.
    if (m_isShown)
        releaseVisibleConversation();
}

void ConversationScreen::setSession(AppSession *session)
{
    if (m_context->session() == session)
        return;
    // Dropped before the session changes, so a late signal from the old session or its title store
    // cannot refresh this screen.
    disconnect(m_titlesConnection);
    disconnect(m_currentUserConnection);
    m_context->setSession(session);
    m_attachments->setUploadTarget(session, conversationId());
    m_composer->setSession(session);
    m_display->setSession(session);
    // Has to follow the context's change, because it reads the session from there; a null session
    // leaves the header without an agent id.
    updateCurrentUser();
    if (session) {
        m_currentUserConnection
            = connect(session, &AppSession::currentUserChanged, this, &ConversationScreen::updateCurrentUser);
        m_titlesConnection
            = connect(&session->service<ConversationTitleStore>(), &ConversationTitleStore::overridesChanged, this,
                      &ConversationScreen::displayTitleChanged);
    }
    emit sessionChanged();
    emit displayTitleChanged();
}

void ConversationScreen::setReads(ConversationReadRelay *reads)
{
    if (m_reads == reads)
        return;
    m_reads = reads;
    emit readsChanged();
}

void ConversationScreen::setConsentPrompt(AIConsentPrompt *prompt)
{
    if (m_consentPrompt == prompt)
        return;
    m_consentPrompt = prompt;
    emit consentPromptChanged();
}

void ConversationScreen::setRealtime(RealtimeStore *realtime)
{
    if (m_realtime == realtime)
        return;
    // The receipts slot reads m_realtime and not its sender, so the old store is disconnected
    // before the pointer changes; otherwise its signal could run against the new store or null.
    disconnect(m_receiptsConnection);
    disconnect(m_typingConnection);
    m_realtime = realtime;
    if (m_realtime) {
        m_typingConnection
            = connect(m_realtime, &RealtimeStore::typingChanged, this, &ConversationScreen::visitorTypingChanged);
        m_receiptsConnection = connect(m_realtime, &RealtimeStore::receiptsChanged, this,
                                       [this] { m_messages.setReadReceipts(m_realtime->receipts()); });
        // The signal covers later changes; what the store already holds has to be handed over once
        // here.
        m_messages.setReadReceipts(m_realtime->receipts());
    }
    m_header->setRealtime(m_realtime, conversationId());
    m_display->setRealtime(m_realtime);
    emit realtimeChanged();
    emit visitorTypingChanged();
}

void ConversationScreen::setConversationId(const QString &conversationId)
{
    if (!m_context->setConversationId(conversationId))
        return;
    m_composer->setConversationId(conversationId);
    m_display->setConversationId(conversationId);
    // The header takes store and id together, so this method and setRealtime() both pass the pair
    // and the host may set them in either order.
    m_header->setRealtime(m_realtime, conversationId);
    m_attachments->setUploadTarget(session(), conversationId);
    emit conversationIdChanged();
    emit visitorTypingChanged();
    emit displayTitleChanged();
}

// Works from its arguments and the translated fallback. Without a detail there is no name or email
// to try, so the result is the custom title or the anonymous name.
QString ConversationScreen::displayTitle(const ConversationTitleStore &titles, const QString &conversationId,
                                         const std::optional<Quorvel::ConversationDetail> &detail)
{
    const std::optional<QString> custom
        = titles.customTitle(conversationId, detail ? detail->title : std::optional<QString>());
    //: Fallback name for a visitor without name or email
    //% "Anonymous Visitor"
    const QString anonymous = qtTrId("conversation.anonymousVisitor");
    if (!detail)
        return custom.value_or(anonymous);
    return Quorvel::ConversationTitleRules::headline(custom, detail->contact.name, detail->contact.email, anonymous);
}

QString ConversationScreen::displayTitle() const
{
    // Until a session is set, the shared store is asked for the custom title instead.
    const ConversationTitleStore &titles
        = session() ? session()->service<ConversationTitleStore>() : ConversationTitleStore::shared();
    return displayTitle(titles, conversationId(), m_model->detail());
}

bool ConversationScreen::isVisitorTyping() const
{
    return m_realtime && m_realtime->typingConversationIds().contains(conversationId());
}

QString ConversationScreen::loadFailureText() const
{
    if (const std::optional<QString> &message = m_model->errorMessage())
        return *message;
    //: Conversation failed to load
    //% "Couldn’t load this conversation"
    return qtTrId("conversation.loadFailed");
}

void ConversationScreen::updateContainerMetrics(double bottomInset, double height)
{
    if (!m_metrics.update(bottomInset, height))
        return;
    // The composer gets the values m_metrics holds after the update, not the raw arguments.
    m_composer->setAvailableHeight(m_metrics.availableHeight);
    m_composer->setBottomInset(m_metrics.bottomInset);
    emit containerMetricsChanged();
}

void ConversationScreen::updateCurrentUser()
{
    // Stays none without a session or a current user, which clears an id left in the header from
    // before.
    std::optional<QString> agentId;
    if (session() && session()->currentUser())
        agentId = session()->currentUser()->id;
    m_header->setCurrentUserId(agentId);
}

void ConversationScreen::requireHost() const
{
    // The host gives both before the screen shows; without them nothing here can work.
    Q_ASSERT_X(session() && m_realtime, "ConversationScreen", "the host must set the session and the realtime store");
}

// Claims the conversation, subscribes, then loads. Subscribing ahead of the load means that events
// arriving while it runs are handled too.
void ConversationScreen::appear()
{
    requireHost();
    // Q_ASSERT_X compiles to nothing in release builds, so the condition is tested again before
    // either pointer is used.
    if (!session() || !m_realtime)
        return;
    m_isShown = true;
    m_composer->appear();
    session()->push().setVisibleConversationId(conversationId());
    // Live events of this conversation reach the screen whoever handles it.
    m_realtime->setActiveConversation(conversationId());
    // A second appear() with no disappear() between keeps the connections it has; connecting again
    // would handle each event twice.
    if (!m_eventsConnection) {
        m_eventsConnection
            = connect(m_realtime, &RealtimeStore::events, this, &ConversationScreen::handleRealtimeEvent);
        m_gapTickConnection
            = connect(m_realtime, &RealtimeStore::conversationGapTickChanged, this, &ConversationScreen::handleGapTick);
    }
    // A stop request cannot be taken back, so each showing gets its own source; the one
    // disappear() stopped would start the load already cancelled.
    m_loadStop = std::stop_source();
    // load() takes the token by value, so the coroutine keeps its own copy once this lambda is
    // gone.
    Quorvel::detach(this, [this, stop = m_loadStop.get_token()] { return load(stop); });
}

void ConversationScreen::disappear()
{
    if (!m_isShown)
        return;
    m_isShown = false;
    disconnect(m_eventsConnection);
    disconnect(m_gapTickConnection);
    // appear() tests this handle before connecting, so it is emptied for the next showing to
    // subscribe again.
    m_eventsConnection = {};
    m_gapTickConnection = {};
    releaseVisibleConversation();
    // Reaches the mark-read request and the team member step of load(); the refresh and the flags
    // take no token and run on.
    m_loadStop.request_stop();
    MessageDisplayContext::stopPlayback();
}

// The push coordinator's visible id tells who holds the claim: with "a" on this screen and "b"
// claimed by a newer one, the ids differ and nothing is cleared.
void ConversationScreen::releaseVisibleConversation()
{
    // A newer screen may already have claimed both; what it claimed stays.
    if (!session() || session()->push().visibleConversationId() != conversationId())
        return;
    session()->push().setVisibleConversationId(std::nullopt);
    if (m_realtime)
        m_realtime->setActiveConversation(std::nullopt);
}

// Fetches the conversation and its flags together, then marks it read, then loads the team
// members. The guarded pointers are tested again after a wait, because the screen or session may
// have gone meanwhile.
QCoro::Task<> ConversationScreen::load(std::stop_token stop)
{
    const QPointer<ConversationScreen> self(this);
    const QPointer<AppSession> session(m_context->session());
    if (!session)
        co_return;
    const QString conversationId = m_context->conversationId();
    const InboxAPI api = session->clients().api;
    ConversationViewModel *model = m_model;

    // Flags and the conversation load side by side: a task runs up to its first wait when called.
    QCoro::Task<> flags = m_flags->loadFlags(conversationId, session->clients().saved);
    co_await model->refresh(conversationId, api, *session);
    if (!self || !session) {
        // The flags task is awaited on this way out too, so load() does not end ahead of it.
        co_await std::move(flags);
        co_return;
    }
    // Presence is seeded as soon as there is a detail, without waiting for the flags.
    if (const std::optional<Quorvel::ConversationDetail> &detail = model->detail(); detail && m_realtime)
        m_realtime->seedPresence(detail->contact, detail->id);
    co_await std::move(flags);
    if (!self)
        co_return;

    // No stop test comes first: the token travels with the request, and the host is told whether
    // or not the request succeeds.
    co_await markRead(stop);
    if (!self || !session || stop.stop_requested())
        co_return;
    co_await m_actions->loadTeamMembers(api);
}

QCoro::Task<> ConversationScreen::markRead(std::stop_token stop)
{
    const QPointer<AppSession> session(m_context->session());
    if (!session)
        co_return;
    co_await markReadAndReport(QPointer<ConversationScreen>(this), m_reads, session->clients().api,
                               m_context->conversationId(), std::move(stop));
}

// Needs no living screen: screen and relay come as guarded pointers, the client and id by value.
// It can therefore be started from the session or from the screen and still finish after the
// screen has gone.
QCoro::Task<> ConversationScreen::markReadAndReport(QPointer<ConversationScreen> screen,
                                                    QPointer<ConversationReadRelay> reads, InboxAPI api,
                                                    QString conversationId, std::stop_token stop)
{
    // Reading is background work: a failure waits for the next occasion, and the host is told anyway.
    co_await Quorvel::settle(api.markRead(conversationId, std::move(stop)));
    if (reads)
        reads->report(conversationId);
    // Tested after the relay's report, since a slot connected to that report may have closed the
    // screen.
    if (screen)
        emit screen->read(conversationId);
}

void ConversationScreen::handleRealtimeEvent(const Quorvel::RealtimeEvent &event)
{
    AppSession *session = m_context->session();
    if (!session)
        return;
    const QString &conversationId = m_context->conversationId();
    // The event is applied first; the switch then only picks the follow-up request it calls for,
    // if any.
    const ConversationLiveUpdate update = m_liveEvents->apply(event, conversationId);
    switch (update.kind) {
    case ConversationLiveUpdate::Kind::appended:
        // A visitor's message arriving while the conversation is open is marked read at once;
        // other sender types send no request.
        if (update.message && update.message->senderType.rawValue() == u"CONTACT") {
            // Not tied to the screen: started from the session, it ends even when the screen goes.
            Quorvel::detach(session,
                            [screen = QPointer(this), reads = m_reads, api = session->clients().api,
                             id = conversationId] { return markReadAndReport(screen, reads, api, id, {}); });
        }
        break;
    case ConversationLiveUpdate::Kind::needsDetailRefresh:
        m_liveEvents->scheduleDetailRefresh(conversationId, session->clients().api, *session);
        break;
    // Named one by one instead of under a default, so that a compiler can warn when a new kind has
    // no case.
    case ConversationLiveUpdate::Kind::ignored:
    case ConversationLiveUpdate::Kind::removed:
    case ConversationLiveUpdate::Kind::metadata:
        break;
    }
}

void ConversationScreen::handleGapTick()
{
    Quorvel::detach(this, [this] { return catchUp(); });
}

// Fills the gap through m_liveEvents and marks the conversation read again if the missed messages
// included one from the visitor.
QCoro::Task<> ConversationScreen::catchUp()
{
    const QPointer<ConversationScreen> self(this);
    const QPointer<AppSession> session(m_context->session());
    if (!session)
        co_return;
    // Client, id and relay are taken before the wait: afterwards the screen may be gone, so the
    // rest uses just these locals.
    const InboxAPI api = session->clients().api;
    const QString conversationId = m_context->conversationId();
    const QPointer<ConversationReadRelay> reads = m_reads;
    const GapFillOutcome outcome = co_await m_liveEvents->fillGap(conversationId, api);
    // The empty token never carries a stop request, so disappear() does not cancel this mark-read.
    if (outcome.kind == GapFillOutcome::Kind::filled && outcome.hasVisitorMessage)
        co_await markReadAndReport(self, reads, api, conversationId, {});
}

void ConversationScreen::reportStatusChange()
{
    const QString status = m_model->statusText();
    if (status == m_reportedStatus)
        return;
    m_reportedStatus = status;
    // An empty status is remembered but not announced: going from "X" to empty and back to "X"
    // emits once, on the return.
    if (!status.isEmpty())
        emit statusChanged(conversationId(), status);
}

} // namespace Kestrio

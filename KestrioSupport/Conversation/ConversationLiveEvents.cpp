/*
 * Applies realtime events to the open conversation's view model, and reloads or backfills it where
 * an event does not tell enough. apply() changes the model at once and reports the kind of change;
 * it starts no load itself, so needsDetailRefresh leaves the call of scheduleDetailRefresh() to
 * the caller. Scheduled refreshes pass the throttle and may wait before they reload, while
 * fillGap() fetches and merges messages without the throttle. This object may be gone after a
 * co_await, so coroutines that use members afterwards check a guard pointer first.
 */
#include "Conversation/ConversationLiveEvents.h"

#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Inbox/ConversationBackfill.h"
#include "Session/AppSession.h"

#include <QSet>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::RealtimeEvent;

namespace Kestrio {

ConversationLiveEvents::ConversationLiveEvents(ConversationViewModel &model, std::shared_ptr<RefreshClock> clock,
                                               QObject *parent)
    : QObject(parent), m_model(model), m_clock(std::move(clock))
{
    // Reloads put off until the first load ended come back through this signal and pass the same
    // throttle as the others.
    connect(&m_model, &ConversationViewModel::reloadDueAfterFirstLoad, this,
            [this](const QString &conversationId, const InboxAPI &api, AppSession *session) {
                if (session)
                    scheduleDetailRefresh(conversationId, api, *session);
            });
}

ConversationLiveEvents::~ConversationLiveEvents()
{
    // Tells a refresh still waiting in sleep() to stop, through the token it was given.
    m_lifetime.request_stop();
}

ConversationLiveUpdate ConversationLiveEvents::apply(const RealtimeEvent &event, const QString &conversationId)
{
    using Kind = ConversationLiveUpdate::Kind;
    const std::optional<QString> eventConversation = event.conversationId();
    if (!eventConversation || *eventConversation != conversationId)
        return {};
    if (const auto *created = event.as<RealtimeEvent::MessageNew>()) {
        if (!m_model.receiveLiveMessage(created->message))
            return {};
        return {Kind::appended, created->message};
    }
    if (const auto *deleted = event.as<RealtimeEvent::MessageDeleted>())
        return m_model.removeLiveMessage(deleted->id) ? ConversationLiveUpdate{Kind::removed}
                                                      : ConversationLiveUpdate{};
    if (const auto *updated = event.as<RealtimeEvent::ConversationUpdated>()) {
        const Quorvel::ConversationUpdatedData &data = updated->data;
        // Applied before the checks below, so that an unassignment shows at once even though a
        // refresh is still asked for. In assignedAgentId the outer optional says whether the
        // update mentions the assignment, the inner one who holds it: outer set and inner empty
        // means unassigned.
        const bool changed = applyConversationUpdate(data);
        // An unassignment does not say who did it or what else changed with it.
        if (data.assignedAgentId && !*data.assignedAgentId)
            return {Kind::needsDetailRefresh};
        if (changed)
            return {Kind::metadata};
        // An update whose values are already shown needs no reload, but one that carries no values
        // gives no clue to what changed.
        if (data.carriesNoChange())
            return {Kind::needsDetailRefresh};
    }
    return {};
}

bool ConversationLiveEvents::applyConversationUpdate(const Quorvel::ConversationUpdatedData &update)
{
    // Works on a copy, so an update that changes nothing leaves the model untouched.
    ConversationOverrides overrides = m_model.overrides();
    if (!overrides.apply(update, m_model.detail()))
        return false;
    // The first load's answer replaces what the update set, and may predate it.
    m_model.reloadOnceFirstLoadEnds();
    m_model.setOverrides(overrides);
    return true;
}

void ConversationLiveEvents::scheduleDetailRefresh(const QString &conversationId, const InboxAPI &api,
                                                   AppSession &session)
{
    const RefreshClock::TimePoint now = m_clock->now();
    // Three outcomes: After sets a wake-up time, Coalesced starts nothing, and any other decision
    // leaves wakeAt empty, which runs the refresh without a wait.
    const Quorvel::RefreshThrottle::Decision decision = m_throttle.decide(now);
    // The wake-up time is fixed now: the wait starts a turn of the event loop later.
    std::optional<RefreshClock::TimePoint> wakeAt;
    if (const auto *after = std::get_if<Quorvel::RefreshThrottle::After>(&decision))
        wakeAt = now + std::chrono::duration_cast<RefreshClock::TimePoint::duration>(after->delay);
    else if (std::holds_alternative<Quorvel::RefreshThrottle::Coalesced>(decision))
        return;
    // The session may be destroyed before the coroutine runs or while it sleeps, so a guarded
    // pointer is passed on instead of the reference.
    const QPointer<AppSession> sessionGuard(&session);
    Quorvel::detach(this, [this, wakeAt, conversationId, api, sessionGuard] {
        return runDelayedRefresh(wakeAt, conversationId, api, sessionGuard);
    });
}

QCoro::Task<> ConversationLiveEvents::runDelayedRefresh(std::optional<RefreshClock::TimePoint> wakeAt,
                                                        QString conversationId, InboxAPI api,
                                                        QPointer<AppSession> session)
{
    const QPointer<ConversationLiveEvents> self(this);
    if (wakeAt) {
        // The local copy keeps the clock alive during the sleep even if this object, and m_clock
        // with it, is destroyed.
        const std::shared_ptr<RefreshClock> clock = m_clock;
        // Time lost before this point is taken off the wait: if wakeAt lies 5 s after the decision
        // and the coroutine starts 0.2 s late, it sleeps 4.8 s.
        const RefreshClock::Seconds delay = *wakeAt - clock->now();
        co_await clock->sleep(delay, m_lifetime.get_token());
        if (!self)
            co_return;
        // The throttle gets the actual moment of waking, not the planned one.
        m_throttle.markRan(clock->now());
    }
    if (session)
        co_await runThrottledRefresh(conversationId, api, *session);
}

QCoro::Task<> ConversationLiveEvents::runThrottledRefresh(QString conversationId, InboxAPI api, AppSession &session)
{
    if (!m_model.hasDetail()) {
        // The first load may not hold what the event announced: reload once it has ended.
        m_model.reloadOnceFirstLoadEnds();
        co_return;
    }
    // A load already under way makes this refresh drop out rather than start a second one beside
    // it.
    if (m_model.isLoading())
        co_return;
    co_await m_model.reload(conversationId, api, session, ConversationViewModel::FailureDisplay::quiet);
}

QCoro::Task<GapFillOutcome> ConversationLiveEvents::fillGap(QString conversationId, InboxAPI api)
{
    if (!m_model.hasDetail())
        co_return GapFillOutcome{};
    const QPointer<ConversationLiveEvents> self(this);
    const Quorvel::ConversationBackfill backfill(api);
    const std::optional<Quorvel::ConversationDetail> fetched
        = co_await backfill.loadDetail(conversationId, ConversationViewModel::windowSize);
    // The detail is checked again because the model may have lost it during the fetch.
    if (!self || !fetched || !m_model.hasDetail())
        co_return GapFillOutcome{};

    // Must be taken before the merge: afterwards nothing else here tells the messages it brought
    // in from those already shown.
    const QSet<QString> shownIds = m_model.shownMessageIds();
    const Quorvel::ConversationBackfillResult merged = m_model.mergeBackfill(fetched->messages);
    if (merged.inserted < 1)
        co_return GapFillOutcome{.kind = GapFillOutcome::Kind::upToDate};
    if (merged.hasOlderGap) {
        //: Notice after returning from background when too many messages arrived to backfill
        //% "This conversation got busy while the app was in the background — "
        //% "some messages in between aren't shown here."
        m_model.raiseNotice(qtTrId("conversation.gapFill.gap"));
    }
    const QList<Message> &messages = m_model.messages();
    // Only messages the merge added count: with a and b shown before and c merged in, just c's
    // sender is examined. No co_await lies between the snapshot and this scan, so no live message
    // can slip in.
    const bool fromVisitor = std::any_of(messages.cbegin(), messages.cend(), [&shownIds](const Message &message) {
        return !shownIds.contains(message.id) && message.senderType.rawValue() == u"CONTACT"_s;
    });
    co_return GapFillOutcome{
        .kind = GapFillOutcome::Kind::filled, .inserted = merged.inserted, .hasVisitorMessage = fromVisitor};
}

} // namespace Kestrio

// Live updates of the open conversation: realtime events, the throttled reloads they ask for, and
// the gap fill after the realtime store caught up.

#include "Conversation/ConversationViewModel.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Inbox/ConversationBackfill.h"
#include "Session/AppSession.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace Qt::Literals::StringLiterals;
using Quorvel::InboxAPI;
using Quorvel::Message;
using Quorvel::RealtimeEvent;

// Coroutine arguments are named locals, never temporaries of the co_await expression: g++ 12
// destroys some of those twice.

namespace Kestrio {

ConversationLiveUpdate ConversationViewModel::applyLiveUpdate(const RealtimeEvent &event, const QString &conversationId)
{
    using Kind = ConversationLiveUpdate::Kind;
    const std::optional<QString> eventConversation = event.conversationId();
    if (!eventConversation || *eventConversation != conversationId)
        return {};
    if (const auto *created = event.as<RealtimeEvent::MessageNew>()) {
        // Checked against the latest window only; an older page never holds a new message.
        const QList<Message> loaded = m_detail ? m_detail->messages : QList<Message>();
        if (!m_live.receive(created->message, loaded))
            return {};
        applyMessages();
        return {Kind::appended, created->message};
    }
    if (const auto *deleted = event.as<RealtimeEvent::MessageDeleted>()) {
        if (!m_live.remove(deleted->id, historyMessages()))
            return {};
        applyMessages();
        return {Kind::removed};
    }
    if (const auto *updated = event.as<RealtimeEvent::ConversationUpdated>()) {
        const Quorvel::ConversationUpdatedData &data = updated->data;
        const bool changed = applyConversationUpdate(data);
        // An unassignment does not say who did it or what else changed with it.
        if (data.assignedAgentId && !*data.assignedAgentId)
            return {Kind::needsDetailRefresh};
        if (changed)
            return {Kind::metadata};
        if (data.carriesNoChange())
            return {Kind::needsDetailRefresh};
    }
    return {};
}

bool ConversationViewModel::applyConversationUpdate(const Quorvel::ConversationUpdatedData &update)
{
    bool changed = false;
    if (update.status) {
        const std::optional<Quorvel::ConversationStatus> current = effectiveStatus();
        if (!current || current->rawValue() != update.status->rawValue()) {
            m_statusOverride = update.status;
            changed = true;
        }
    }
    if (update.assignedAgentId) {
        const std::optional<QString> &named = *update.assignedAgentId;
        const bool known = m_assigneeOverride || m_detail;
        const std::optional<QString> current = effectiveAssignee();
        const bool differs = named ? (!current || *current != *named) : current.has_value();
        if (!known || differs) {
            m_assigneeOverride = named;
            changed = true;
        }
    }
    if (update.aiHandling) {
        const bool current = m_aiHandlingOverride.value_or(m_detail ? m_detail->aiHandling : true);
        if (*update.aiHandling != current) {
            m_aiHandlingOverride = update.aiHandling;
            changed = true;
        }
    }
    if (changed) {
        // The first load's answer replaces what the update set, and may predate it.
        if (!m_detail && m_isLoading)
            m_reloadAfterFirstLoad = true;
        emit detailChanged();
    }
    return changed;
}

void ConversationViewModel::scheduleDetailRefresh(const QString &conversationId, const InboxAPI &api,
                                                  AppSession &session)
{
    const RefreshClock::TimePoint now = m_clock->now();
    const Quorvel::RefreshThrottle::Decision decision = m_throttle.decide(now);
    // The wake-up time is fixed now: the wait starts a turn of the event loop later.
    std::optional<RefreshClock::TimePoint> wakeAt;
    if (const auto *after = std::get_if<Quorvel::RefreshThrottle::After>(&decision))
        wakeAt = now + std::chrono::duration_cast<RefreshClock::TimePoint::duration>(after->delay);
    else if (std::holds_alternative<Quorvel::RefreshThrottle::Coalesced>(decision))
        return;
    const QPointer<AppSession> sessionGuard(&session);
    Quorvel::detach(this, [this, wakeAt, conversationId, api, sessionGuard] {
        return runDelayedRefresh(wakeAt, conversationId, api, sessionGuard);
    });
}

QCoro::Task<> ConversationViewModel::runDelayedRefresh(std::optional<RefreshClock::TimePoint> wakeAt,
                                                       QString conversationId, InboxAPI api,
                                                       QPointer<AppSession> session)
{
    const QPointer<ConversationViewModel> self(this);
    if (wakeAt) {
        const std::shared_ptr<RefreshClock> clock = m_clock;
        const RefreshClock::Seconds delay = *wakeAt - clock->now();
        co_await clock->sleep(delay);
        if (!self)
            co_return;
        m_throttle.markRan(clock->now());
    }
    if (session)
        co_await runThrottledRefresh(conversationId, api, *session);
}

QCoro::Task<> ConversationViewModel::runThrottledRefresh(QString conversationId, InboxAPI api, AppSession &session)
{
    if (!m_detail) {
        // The first load may not hold what the event announced: reload once it has ended.
        if (m_isLoading)
            m_reloadAfterFirstLoad = true;
        co_return;
    }
    if (m_isLoading)
        co_return;
    co_await reload(conversationId, api, session, FailureDisplay::quiet);
}

QCoro::Task<GapFillOutcome> ConversationViewModel::fillGap(QString conversationId, InboxAPI api)
{
    if (!m_detail)
        co_return GapFillOutcome{};
    const QPointer<ConversationViewModel> self(this);
    const Quorvel::ConversationBackfill backfill(api);
    const std::optional<Quorvel::ConversationDetail> fetched = co_await backfill.loadDetail(conversationId, windowSize);
    if (!self || !fetched || !m_detail)
        co_return GapFillOutcome{};

    QSet<QString> shownIds;
    for (const Message &message : std::as_const(m_messages))
        shownIds.insert(message.id);
    const Quorvel::ConversationBackfillResult merged
        = Quorvel::ConversationBackfill::merge(fetched->messages, m_live, m_detail->messages);
    if (merged.inserted < 1)
        co_return GapFillOutcome{.kind = GapFillOutcome::Kind::upToDate};
    applyMessages();
    if (merged.hasOlderGap) {
        //: Notice after returning from background when too many messages arrived to backfill
        //% "This conversation got busy while the app was in the background — "
        //% "some messages in between aren't shown here."
        setNotice(qtTrId("conversation.gapFill.gap"));
    }
    const bool fromVisitor = std::any_of(m_messages.cbegin(), m_messages.cend(), [&shownIds](const Message &message) {
        return !shownIds.contains(message.id) && message.senderType.rawValue() == u"CONTACT"_s;
    });
    co_return GapFillOutcome{
        .kind = GapFillOutcome::Kind::filled, .inserted = merged.inserted, .hasVisitorMessage = fromVisitor};
}

} // namespace Kestrio

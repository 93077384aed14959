#pragma once

#include "Conversation/ConversationLiveUpdate.h"
#include "Conversation/GapFillOutcome.h"
#include "Conversation/RefreshClock.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"
#include "QuorvelKit/Realtime/RefreshThrottle.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

namespace Kestrio {

class AppSession;
class ConversationViewModel;

//! The open conversation's side of the realtime connection: takes each event into the view model,
//! reloads the conversation when an event says less than what changed (at once, then at most once
//! per 2 s), and fills in the messages missed while the connection was down. The view model must
//! outlive it (the screen owns both). Main thread only.
class ConversationLiveEvents : public QObject {
    Q_OBJECT

public:
    //! Reloads wait on the given clock.
    explicit ConversationLiveEvents(ConversationViewModel &model,
                                    std::shared_ptr<RefreshClock> clock = RefreshClock::system(),
                                    QObject *parent = nullptr);
    ~ConversationLiveEvents() override;

    //! Takes one realtime event into the open conversation and says what it meant.
    ConversationLiveUpdate apply(const Quorvel::RealtimeEvent &event, const QString &conversationId);
    //! True when status, assignee or AI handling changed locally.
    bool applyConversationUpdate(const Quorvel::ConversationUpdatedData &update);
    //! A reload at once, at the end of the 2 s window, or folded into the one pending.
    void scheduleDetailRefresh(const QString &conversationId, const Quorvel::InboxAPI &api, AppSession &session);
    //! A reload for live events: silent on failure, and postponed until the first load has ended.
    [[nodiscard]] QCoro::Task<> runThrottledRefresh(QString conversationId, Quorvel::InboxAPI api, AppSession &session);
    //! Merges the messages missed while the realtime connection was down. Never throws.
    [[nodiscard]] QCoro::Task<GapFillOutcome> fillGap(QString conversationId, Quorvel::InboxAPI api);

private:
    //! A throttled reload, at the given time when there is one.
    [[nodiscard]] QCoro::Task<> runDelayedRefresh(std::optional<RefreshClock::TimePoint> wakeAt, QString conversationId,
                                                  Quorvel::InboxAPI api, QPointer<AppSession> session);

    ConversationViewModel &m_model;
    std::shared_ptr<RefreshClock> m_clock;
    //! Stopped when this goes: a reload still waiting for its time then ends at once, so nothing it
    //! holds outlives the screen.
    std::stop_source m_lifetime;
    Quorvel::RefreshThrottle m_throttle{Quorvel::RefreshThrottle::Seconds(2.0)};
};

} // namespace Kestrio

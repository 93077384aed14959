#pragma once

#include "Conversation/ConversationAlert.h"
#include "Conversation/ConversationOverrides.h"
#include "QuorvelKit/Inbox/ConversationBackfill.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Inbox/MessagePaginationState.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Models/Message.h"
#include "QuorvelKit/Realtime/LiveMessageMerge.h"
#include "QuorvelKit/Realtime/RealtimeMessage.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;
class ConversationContext;

//! The open conversation as loaded: its detail with what the server or live events said ahead of
//! the next reload, the message window (older pages, live changes, the gap fill) and the reload,
//! with the screen's alert and notice. The screen's other parts (actions, composer, flags, live
//! events) reach it through the few calls marked for them. The invokable loads run with the
//! conversation's context; the coroutines beneath them are handed the session and clients they
//! need. Main thread only.
class ConversationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    //! The status shown: a locally known one ahead of the loaded one; empty without a detail.
    Q_PROPERTY(QString status READ statusText NOTIFY detailChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY statusLabelChanged)
    //! Empty when unassigned or without a detail.
    Q_PROPERTY(QString assignedAgentId READ assignedAgentIdText NOTIFY detailChanged)
    Q_PROPERTY(bool aiHandling READ aiHandlingValue NOTIFY detailChanged)
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    //! A load runs over an empty screen.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    //! Why the last load failed; empty after a successful one.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(bool hasAlert READ hasAlert NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString alertButtonLabel READ alertButtonLabel NOTIFY alertChanged)
    //! The latest confirmation; empty when there is none.
    Q_PROPERTY(QString notice READ noticeText NOTIFY noticeChanged)
    //! What the top of the list shows: "hidden", "more", "loading", "beginning" or "failed".
    Q_PROPERTY(QString olderMessagesState READ olderMessagesState NOTIFY paginationChanged)

public:
    //! Messages asked for in the latest window and in each older page.
    static constexpr int windowSize = 50;

    //! The context outlives the view model: the screen owns both.
    explicit ConversationViewModel(const ConversationContext &context, QObject *parent = nullptr);

    // State.
    [[nodiscard]] const std::optional<Quorvel::ConversationDetail> &detail() const { return m_detail; }
    [[nodiscard]] bool hasDetail() const { return m_detail.has_value(); }
    [[nodiscard]] const QList<Quorvel::Message> &messages() const { return m_messages; }
    [[nodiscard]] int messageCount() const { return static_cast<int>(m_messages.size()); }
    //! The ids of the messages shown.
    [[nodiscard]] QSet<QString> shownMessageIds() const;
    //! The message the list shows under this id; none once it left the list.
    [[nodiscard]] std::optional<Quorvel::Message> shownMessage(const QString &messageId) const;
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    [[nodiscard]] QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    [[nodiscard]] const std::optional<ConversationAlert> &alert() const { return m_alert; }
    [[nodiscard]] bool hasAlert() const { return m_alert.has_value(); }
    [[nodiscard]] QString alertTitle() const { return m_alert ? m_alert->title : QString(); }
    [[nodiscard]] QString alertMessage() const { return m_alert ? m_alert->message : QString(); }
    [[nodiscard]] QString alertButtonLabel() const { return m_alert ? m_alert->buttonLabel : QString(); }
    Q_INVOKABLE void dismissAlert() { setAlert(std::nullopt); }
    [[nodiscard]] const std::optional<QString> &notice() const { return m_notice; }
    [[nodiscard]] QString noticeText() const { return m_notice.value_or(QString()); }
    Q_INVOKABLE void dismissNotice() { setNotice(std::nullopt); }
    //! A notice raised by the screen itself, such as the message list's.
    Q_INVOKABLE void raiseNotice(const QString &text) { setNotice(text); }
    //! A notice about a matter that `source` keeps, which `withdrawNotice` takes back once the
    //! matter has moved on.
    void raiseNotice(const QString &text, const QObject *source) { setNotice(text, source); }
    //! Takes back the notice `source` raised, if it is still shown; any other notice stays.
    void withdrawNotice(const QObject *source);
    [[nodiscard]] const Quorvel::MessagePaginationState &pagination() const { return m_pagination; }
    [[nodiscard]] QString olderMessagesState() const;
    //! The message to keep in place after older messages were put above it, once.
    Q_INVOKABLE QString takePendingScrollAnchor();

    // What the server or live events said ahead of the next reload, and what is shown from them.
    [[nodiscard]] const ConversationOverrides &overrides() const { return m_overrides; }
    [[nodiscard]] std::optional<Quorvel::ConversationStatus> effectiveStatus() const
    {
        return m_overrides.effectiveStatus(m_detail);
    }
    [[nodiscard]] std::optional<QString> effectiveAssignee() const { return m_overrides.effectiveAssignee(m_detail); }
    [[nodiscard]] bool effectiveAIHandling() const { return m_overrides.effectiveAIHandling(m_detail); }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] QString assignedAgentIdText() const { return effectiveAssignee().value_or(QString()); }
    [[nodiscard]] bool aiHandlingValue() const { return effectiveAIHandling(); }

    // Loading.

    //! The load-failure view's Reload: loads the conversation again.
    Q_INVOKABLE void refresh();
    //! The list's top came into view (`retry` false) or the agent asked again after a failure.
    Q_INVOKABLE void loadOlderMessages(bool retry);

    //! Reloads the conversation with its latest messages. Only the newest of overlapping reloads
    //! takes effect. A failure over a loaded conversation shows the failure alert; the first load's
    //! failure shows through `errorMessage` alone. Never throws.
    [[nodiscard]] QCoro::Task<> refresh(QString conversationId, Quorvel::InboxAPI api, AppSession &session);
    //! Older pages, then the latest window.
    [[nodiscard]] QList<Quorvel::Message> historyMessages() const;
    //! The page before the oldest message shown. Automatic triggers (`retry` false) do not repeat a
    //! failed page. Never throws.
    [[nodiscard]] QCoro::Task<> loadOlderMessages(QString conversationId, Quorvel::InboxAPI api, AppSession &session,
                                                  bool retry);
    //! Rebuilds `messages` from the history and the live changes.
    void applyMessages();

    // For the screen's other parts.

    //! How a reload's failure shows.
    enum class FailureDisplay {
        //! As the error message, with the failure alert over a loaded conversation.
        shown,
        //! To the session's error routing only: a follow-up of something that succeeded, or a live reload.
        quiet,
    };
    //! Reloads the latest window, as `refresh` does, with the failure shown as asked. Never throws.
    [[nodiscard]] QCoro::Task<> reload(QString conversationId, Quorvel::InboxAPI api, AppSession &session,
                                       FailureDisplay display);
    void showAlert(const ConversationAlert &alert) { setAlert(alert); }
    //! A failed request through the session's error routing, then as an alert; nothing when cancelled.
    void alertFailure(const std::exception_ptr &error, AppSession &session);
    //! What an action's answer said, shown until the next reload.
    void setOverrides(const ConversationOverrides &overrides);
    //! Messages not to show (those whose deletion is in flight); the others show again.
    void setHiddenMessageIds(const QSet<QString> &messageIds);
    //! The message is deleted for good: it leaves the list, and `messageDeleted` tells so.
    void removeDeletedMessage(const QString &messageId);
    //! The server stored this title for the conversation (none: the custom title is gone). The
    //! detail holds it from now on, so what shows it no longer falls back to the title loaded
    //! before once the title store forgets the rename.
    void takeSavedTitle(const std::optional<QString> &title);

    // For live events (ConversationLiveEvents).

    //! Takes in a message announced live; false when it is known already. Checked against the
    //! latest window only: an older page never holds a new message.
    bool receiveLiveMessage(const Quorvel::RealtimeMessage &message);
    //! The message is known to be deleted, whether or not it is among those loaded, and
    //! `messageDeleted` says so; true when it left the list.
    bool removeLiveMessage(const QString &messageId);
    //! Merges what a gap fill fetched into the latest window; `messagesLoaded` tells of the list.
    //! Needs a detail.
    Quorvel::ConversationBackfillResult mergeBackfill(const QList<Quorvel::Message> &fetched);
    //! While the first load runs, asks for a reload once it has ended well: the load's answer
    //! replaces what a live event set, and may predate it.
    void reloadOnceFirstLoadEnds();

signals:
    void detailChanged();
    void statusLabelChanged();
    void messagesChanged();
    void isLoadingChanged();
    void errorMessageChanged();
    void alertChanged();
    void noticeChanged();
    //! The message is known to be deleted (the agent's deletion went through, or a live event said so).
    void messageDeleted(const QString &messageId);
    void paginationChanged();
    //! A list of messages came from the server (a reload, an older page, a gap fill); its read
    //! marks are to be taken in again.
    void messagesLoaded(const QList<Quorvel::Message> &messages);
    //! A live event asked for a reload while the first load ran, and that load has ended well.
    void reloadDueAfterFirstLoad(const QString &conversationId, const Quorvel::InboxAPI &api,
                                 Kestrio::AppSession *session);

private:
    void takeLatestWindow(const QString &conversationId, const Quorvel::ConversationMessagesWindow &window,
                          AppSession &session);
    void setDetail(std::optional<Quorvel::ConversationDetail> detail);
    void setMessages(QList<Quorvel::Message> messages);
    void setLoading(bool loading);
    void setErrorMessage(const std::optional<QString> &message);
    void setAlert(const std::optional<ConversationAlert> &alert);
    void setNotice(const std::optional<QString> &notice, const QObject *source = nullptr);
    void setPagination(const Quorvel::MessagePaginationState &pagination);

    const ConversationContext &m_context;
    std::optional<Quorvel::ConversationDetail> m_detail;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    std::optional<ConversationAlert> m_alert;
    std::optional<QString> m_notice;
    //! Who raised the notice shown, when it was raised about a matter of theirs; only compared.
    const QObject *m_noticeSource = nullptr;
    ConversationOverrides m_overrides;
    //! Messages whose deletion is in flight: hidden until the answer.
    QSet<QString> m_hiddenMessageIds;
    Quorvel::LiveMessageMerge m_live;
    Quorvel::MessagePaginationState m_pagination;
    QList<Quorvel::Message> m_messages;

    //! Raised by every reload; only the newest one started takes its answer in.
    quint64 m_refreshGeneration = 0;
    //! A live event asked for a reload while the first load ran: it reloads once that load ended.
    bool m_reloadAfterFirstLoad = false;
};

} // namespace Kestrio

#pragma once

#include "AIConsent/AIConsentPrompt.h"
#include "Attachments/AttachmentTray.h"
#include "Composer/ComposerModel.h"
#include "Conversation/ConversationActions.h"
#include "Conversation/ConversationContainerMetrics.h"
#include "Conversation/ConversationFlags.h"
#include "Conversation/ConversationHeader.h"
#include "Conversation/ConversationLiveEvents.h"
#include "Conversation/ConversationMenu.h"
#include "Conversation/ConversationModeration.h"
#include "Conversation/ConversationReadRelay.h"
#include "Conversation/ConversationRowActions.h"
#include "Conversation/ConversationViewModel.h"
#include "Conversation/RenameConversationViewModel.h"
#include "Messages/MessageDisplayContext.h"
#include "Messages/MessageListModel.h"
#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "Rating/ConversationRatingViewModel.h"
#include "Realtime/RealtimeStore.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stop_token>

namespace Kestrio {

class ConversationTitleStore;

//! The conversation screen's own work, for the view that shows one conversation: makes its parts
//! (the view model, the actions, the composer, the flags, the moderation, the row actions, the menu,
//! the header, the attachment tray, the rating, the rename sheet and the message views' shared context)
//! and gives them the conversation's context, through which each runs its own actions (QML calls
//! them on the part: `screen.actions.updateStatus(…)`); on appearing loads the conversation with its
//! flags, marks it read, tells the host and loads the team once; follows live events and catch-ups
//! while shown; reports status changes to the host; keeps the push coordinator told which
//! conversation is on screen. The host sets the session, the realtime store and the conversation
//! before the first appearance. Main thread only.
class ConversationScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(Kestrio::RealtimeStore *realtime READ realtime WRITE setRealtime NOTIFY realtimeChanged)
    //! Set once, by the host that creates the screen; a screen stays with its conversation, so a
    //! later value is ignored.
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY conversationIdChanged)
    //! Where the host hears of reads, also of those that end after the screen went; may stay unset.
    Q_PROPERTY(Kestrio::ConversationReadRelay *reads READ reads WRITE setReads NOTIFY readsChanged)
    //! Where the conversation's features ask for the agent's AI consent; the view that shows the
    //! consent sheet owns it. Without one they do not ask.
    Q_PROPERTY(
        Kestrio::AIConsentPrompt *consentPrompt READ consentPrompt WRITE setConsentPrompt NOTIFY consentPromptChanged)
    Q_PROPERTY(Kestrio::ConversationViewModel *model READ model CONSTANT)
    Q_PROPERTY(Kestrio::ConversationActions *actions READ actions CONSTANT)
    Q_PROPERTY(Kestrio::ComposerModel *composer READ composer CONSTANT)
    Q_PROPERTY(Kestrio::ConversationFlags *flags READ flags CONSTANT)
    Q_PROPERTY(Kestrio::ConversationModeration *moderation READ moderation CONSTANT)
    Q_PROPERTY(Kestrio::ConversationRowActions *rowActions READ rowActions CONSTANT)
    Q_PROPERTY(Kestrio::ConversationMenu *menu READ menu CONSTANT)
    Q_PROPERTY(Kestrio::ConversationHeader *header READ header CONSTANT)
    //! The attachments of the reply being written.
    Q_PROPERTY(Kestrio::AttachmentTray *attachments READ attachments CONSTANT)
    //! The loaded rating, for the toolbar's badge and the rating sheet.
    Q_PROPERTY(Kestrio::ConversationRatingViewModel *rating READ rating CONSTANT)
    Q_PROPERTY(Kestrio::RenameConversationViewModel *rename READ rename CONSTANT)
    //! What the message views share: the server their attachments resolve against, this
    //! conversation's realtime events, the request to open an image.
    Q_PROPERTY(Kestrio::MessageDisplayContext *display READ display CONSTANT)
    //! The view model's messages as rows, with the read marks the realtime store knows.
    Q_PROPERTY(QAbstractItemModel *messages READ messages CONSTANT)
    //! The conversation's visitor is typing now.
    Q_PROPERTY(bool isVisitorTyping READ isVisitorTyping NOTIFY visitorTypingChanged)
    Q_PROPERTY(QString displayTitle READ displayTitle NOTIFY displayTitleChanged)
    //! What the list area shows when no conversation could be loaded.
    Q_PROPERTY(QString loadFailureText READ loadFailureText NOTIFY loadFailureTextChanged)
    Q_PROPERTY(double containerBottomInset READ containerBottomInset NOTIFY containerMetricsChanged)
    Q_PROPERTY(double containerAvailableHeight READ containerAvailableHeight NOTIFY containerMetricsChanged)

public:
    //! Reloads for live events wait on the system clock.
    explicit ConversationScreen(QObject *parent = nullptr);
    //! Reloads for live events wait on the given clock (tests give theirs).
    explicit ConversationScreen(std::shared_ptr<RefreshClock> clock, QObject *parent = nullptr);
    ~ConversationScreen() override;

    [[nodiscard]] AppSession *session() const { return m_context->session(); }
    void setSession(AppSession *session);
    [[nodiscard]] RealtimeStore *realtime() const { return m_realtime; }
    void setRealtime(RealtimeStore *realtime);
    [[nodiscard]] const QString &conversationId() const { return m_context->conversationId(); }
    void setConversationId(const QString &conversationId);
    [[nodiscard]] ConversationReadRelay *reads() const { return m_reads; }
    void setReads(ConversationReadRelay *reads);
    [[nodiscard]] AIConsentPrompt *consentPrompt() const { return m_consentPrompt; }
    void setConsentPrompt(AIConsentPrompt *prompt);
    [[nodiscard]] ConversationViewModel *model() const { return m_model; }
    [[nodiscard]] ConversationLiveEvents *liveEvents() const { return m_liveEvents; }
    [[nodiscard]] ConversationActions *actions() const { return m_actions; }
    [[nodiscard]] ComposerModel *composer() const { return m_composer; }
    [[nodiscard]] ConversationFlags *flags() const { return m_flags; }
    [[nodiscard]] ConversationModeration *moderation() const { return m_moderation; }
    [[nodiscard]] ConversationRowActions *rowActions() const { return m_rowActions; }
    [[nodiscard]] ConversationMenu *menu() const { return m_menu; }
    [[nodiscard]] ConversationHeader *header() const { return m_header; }
    [[nodiscard]] AttachmentTray *attachments() const { return m_attachments; }
    [[nodiscard]] ConversationRatingViewModel *rating() const { return m_rating; }
    [[nodiscard]] RenameConversationViewModel *rename() const { return m_rename; }
    [[nodiscard]] MessageDisplayContext *display() const { return m_display; }
    [[nodiscard]] QAbstractItemModel *messages() { return &m_messages; }
    [[nodiscard]] bool isVisitorTyping() const;

    //! The title shown for the conversation: the agent's local title, else the loaded one, else
    //! the visitor's name or e-mail, else the anonymous-visitor text. A local entry without text
    //! hides the loaded title.
    [[nodiscard]] static QString displayTitle(const ConversationTitleStore &titles, const QString &conversationId,
                                              const std::optional<Quorvel::ConversationDetail> &detail);
    [[nodiscard]] QString displayTitle() const;
    //! The load's own failure text, shown as it is even when empty; the default text without one.
    [[nodiscard]] QString loadFailureText() const;

    [[nodiscard]] const ConversationContainerMetrics &containerMetrics() const { return m_metrics; }
    [[nodiscard]] double containerBottomInset() const { return m_metrics.bottomInset; }
    [[nodiscard]] double containerAvailableHeight() const { return m_metrics.availableHeight; }
    //! Takes a measurement of the area the screen occupies, for the composer's layout too.
    Q_INVOKABLE void updateContainerMetrics(double bottomInset, double height);

    //! The screen came on screen: it starts the composer, claims the push coordinator's visible
    //! conversation, follows live events and catch-ups, and starts the load (which marks read and
    //! reports `read`).
    Q_INVOKABLE void appear();
    //! The screen left the screen: the load still running is cancelled (its remaining steps end
    //! at once, `read` included), live events are no longer followed, and the visible
    //! conversation is released unless a newer screen has claimed it.
    Q_INVOKABLE void disappear();
    [[nodiscard]] bool isShown() const { return m_isShown; }

    //! The load on appearing, as a task: flags and detail together, then presence and receipts,
    //! then mark read and `read`, then the team once. Ends early, quietly, when the screen goes.
    [[nodiscard]] QCoro::Task<> load(std::stop_token stop);
    //! Marks the conversation read at the server, then reports `read` whatever the answer, to the
    //! relay even when the screen went meanwhile.
    [[nodiscard]] QCoro::Task<> markRead(std::stop_token stop = {});

signals:
    void sessionChanged();
    void readsChanged();
    void consentPromptChanged();
    void realtimeChanged();
    void conversationIdChanged();
    void displayTitleChanged();
    void loadFailureTextChanged();
    void containerMetricsChanged();
    void visitorTypingChanged();
    //! The screen asked the server to mark the conversation read (whether or not it could).
    void read(const QString &conversationId);
    //! The conversation's status as shown changed; `status` is its raw value.
    void statusChanged(const QString &conversationId, const QString &status);
    //! The host is asked to open another conversation.
    void openConversationRequested(const QString &conversationId);
    //! The ⋯ menu's "Rename…": the host presents the rename sheet.
    void renameRequested();
    //! The ⋯ menu's "Visitor details" or the header: the host presents the visitor's details.
    void visitorDetailsRequested();

private:
    //! Marks read for a live message or a catch-up; runs to its end even when the screen goes.
    [[nodiscard]] static QCoro::Task<> markReadAndReport(QPointer<ConversationScreen> screen,
                                                         QPointer<ConversationReadRelay> reads, Quorvel::InboxAPI api,
                                                         QString conversationId, std::stop_token stop);
    [[nodiscard]] QCoro::Task<> catchUp();
    void handleRealtimeEvent(const Quorvel::RealtimeEvent &event);
    void handleGapTick();
    //! Reports the status shown when it differs from the one last seen.
    void reportStatusChange();
    void requireHost() const;
    //! The header names the signed-in agent's own conversations.
    void updateCurrentUser();
    //! Gives up the push coordinator's visible conversation and the realtime store's active one,
    //! unless a newer screen holds them.
    void releaseVisibleConversation();

    //! Made first: every part is handed it.
    ConversationContext *m_context;
    ConversationViewModel *m_model;
    ConversationLiveEvents *m_liveEvents;
    ComposerModel *m_composer;
    AttachmentTray *m_attachments;
    ConversationActions *m_actions;
    ConversationFlags *m_flags;
    ConversationModeration *m_moderation;
    ConversationRowActions *m_rowActions;
    ConversationMenu *m_menu;
    ConversationHeader *m_header;
    ConversationRatingViewModel *m_rating;
    RenameConversationViewModel *m_rename;
    MessageDisplayContext *m_display;
    QPointer<ConversationReadRelay> m_reads;
    QPointer<AIConsentPrompt> m_consentPrompt;
    MessageListModel m_messages;
    QPointer<RealtimeStore> m_realtime;
    ConversationContainerMetrics m_metrics;
    //! The status text last reported (or seen at the start); empty for none.
    QString m_reportedStatus;
    bool m_isShown = false;
    std::stop_source m_loadStop;
    QMetaObject::Connection m_eventsConnection;
    QMetaObject::Connection m_gapTickConnection;
    QMetaObject::Connection m_titlesConnection;
    QMetaObject::Connection m_currentUserConnection;
    QMetaObject::Connection m_receiptsConnection;
    QMetaObject::Connection m_typingConnection;
};

} // namespace Kestrio

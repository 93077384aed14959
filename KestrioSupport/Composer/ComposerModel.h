#pragma once

#include "Composer/ComposerDraftAutosave.h"
#include "Composer/ReplyPreview.h"
#include "Composer/StoredDraft.h"
#include "Dictation/DictationController.h"

#include "QuorvelKit/Models/Message.h"
#include "Session/AppSession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace Kestrio {

//! The reply composer of one conversation, the only owner of what the agent is writing: the draft,
//! the internal-note switch and the quoted message, with the sending state. It decides when a
//! reply can be sent and what Return does, fits the layout to the room given, takes the menu's
//! Reply and Send Reply once started, and keeps the draft in the draft store.
class ComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! What the text field shows; the field writes every edit here.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool isInternalNote READ isInternalNote WRITE setInternalNote NOTIFY isInternalNoteChanged)
    //! The id of the quoted message; empty when none is quoted.
    Q_PROPERTY(QString replyTargetId READ replyTargetId NOTIFY replyTargetChanged)
    //! What the bar above the field shows of the quoted message; empty when none is quoted.
    Q_PROPERTY(Kestrio::ReplyPreview replyPreview READ replyPreview NOTIFY replyPreviewChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    //! The height the conversation screen measured for itself; 0 while unmeasured.
    Q_PROPERTY(double availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY layoutChanged)
    //! The bottom inset the conversation screen measured.
    Q_PROPERTY(double bottomInset READ bottomInset WRITE setBottomInset NOTIFY layoutChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(bool isHeightTight READ isHeightTight NOTIFY layoutChanged)
    Q_PROPERTY(int minimumLines READ minimumLines NOTIFY layoutChanged)
    Q_PROPERTY(int maximumLines READ maximumLines NOTIFY layoutChanged)
    //! How far the composer reaches into the bottom inset.
    Q_PROPERTY(double bottomOverlap READ bottomOverlap NOTIFY layoutChanged)

public:
    explicit ComposerModel(QObject *parent = nullptr);
    //! Takes the menu commands back and writes the draft at once.
    ~ComposerModel() override;

    //! The session whose active account owns the drafts; before `start`.
    void setSession(AppSession *session) { m_session = session; }
    [[nodiscard]] AppSession *session() const { return m_session; }
    [[nodiscard]] const QString &conversationId() const { return m_conversationId; }
    //! Before `start`.
    void setConversationId(const QString &id) { m_conversationId = id; }
    //! Keeps the drafts in this store under this scope instead of the session's; before `start`.
    void useDrafts(Quorvel::ComposerDraftStore &store, ComposerDraftAutosave::ScopeSource scope);
    //! Puts a saved draft back and takes the menu's Reply and Send Reply. Runs once.
    void start();
    //! The conversation came on screen, the first time or again: `start`, then `appeared`.
    void appear();

    [[nodiscard]] const QString &draft() const { return m_draft; }
    void setDraft(const QString &draft);
    [[nodiscard]] bool isInternalNote() const { return m_isInternalNote; }
    //! A switch to a public reply drops a quoted internal note, with a notice.
    void setInternalNote(bool isInternalNote);
    [[nodiscard]] const std::optional<Quorvel::Message> &replyTarget() const { return m_replyTarget; }
    [[nodiscard]] QString replyTargetId() const { return m_replyTarget ? m_replyTarget->id : QString(); }
    //! A newly quoted message brings the focus back to the text a moment later, once the menu that
    //! picked it has gone.
    void setReplyTarget(const std::optional<Quorvel::Message> &message);
    //! The message is known to be deleted: a quote of it is dropped, with a notice. A message that
    //! merely left the loaded pages is still there, and stays quoted.
    void messageDeleted(const QString &messageId);
    [[nodiscard]] ReplyPreview replyPreview() const;
    //! The reply bar's cancel button: the reply goes out without the quote.
    Q_INVOKABLE void cancelReply() { setReplyTarget(std::nullopt); }
    [[nodiscard]] bool isSending() const { return m_isSending; }
    void setSending(bool isSending);
    [[nodiscard]] double availableHeight() const { return m_availableHeight; }
    void setAvailableHeight(double height);
    [[nodiscard]] double bottomInset() const { return m_bottomInset; }
    void setBottomInset(double inset);

    //! Not while sending or while an attachment is not ready; otherwise when the draft holds more
    //! than white space or an attachment is ready.
    [[nodiscard]] bool canSend() const { return canSendWith(m_hasReadyAttachments, m_hasUnreadyAttachments); }
    //! What the attachment tray holds: ready attachments (enough to send) and items not ready (which hold it).
    void setAttachmentReadiness(bool hasReadyAttachments, bool hasUnreadyItems);
    //! As `canSend`, with ready attachments (enough alone) and items still being prepared (which hold it).
    Q_INVOKABLE bool canSendWith(bool hasReadyAttachments, bool hasUnreadyItems) const;
    [[nodiscard]] bool isHeightTight() const;
    [[nodiscard]] int minimumLines() const;
    [[nodiscard]] int maximumLines() const;
    [[nodiscard]] double bottomOverlap() const;

    //! Where the draft is stored, for a send that must clean it up after the composer is gone.
    [[nodiscard]] std::optional<StoredDraft> storedDraft() const;
    //! The reply went out: reports `replySent`, then takes the text that went out off the start of
    //! the draft; text typed after it stays, and nothing goes when the sent text itself was edited
    //! meanwhile.
    void removeSentText(const QString &sent);

    //! Puts a dictated transcript into the draft at the caret (UTF-16 units, clamped; none means the
    //! end), spaced from its neighbours; inside a character it goes at the end instead.
    void insertDictatedText(const QString &transcript, std::optional<int> caret);
    //! Shows a failed dictation in the notice bar; a cancelled upload says nothing.
    void showDictationFailure(const Quorvel::DictationRecorder::Failure &failure);
    //! Makes the controller dictate into this draft, and into its stored draft once the composer is gone.
    Q_INVOKABLE void attachDictation(Kestrio::DictationController *controller);

    //! The language last chosen for translating this conversation's drafts.
    [[nodiscard]] std::optional<QString> rememberedTranslationTarget() const;
    //! Remembers the language for this conversation; none forgets it.
    void rememberTranslationTarget(const std::optional<QString> &locale) const;

    //! Return, Enter, Ctrl+Return and the menu's Send Reply: sends when a reply can be sent, and
    //! never while a "/" shortcut is being typed at the end of the draft. Held back by an
    //! attachment that is not ready, it says so.
    Q_INVOKABLE void handleReturn();
    //! The send button.
    Q_INVOKABLE void sendTapped();

signals:
    void draftChanged();
    void isInternalNoteChanged();
    void replyTargetChanged();
    void replyPreviewChanged();
    void isSendingChanged();
    void layoutChanged();
    void canSendChanged();
    //! The reply is to be sent now; emitted once per accepted press.
    void sendRequested();
    //! The text field is to take the keyboard focus (the menu's Reply).
    void focusRequested();
    //! The first `length` characters of the draft went out. Emitted before the draft changes: the
    //! text field removes exactly them, so its caret and a composition in progress stay.
    void sentTextRemoved(int length);
    //! `text` goes in at `position` of the draft (UTF-16 units). Emitted before the draft changes:
    //! the text field inserts exactly it, so its caret and a composition in progress stay.
    void textInserted(int position, const QString &text);
    //! A reply went out; emitted once per successful send, before its text leaves the draft.
    void replySent();
    //! A text for the conversation's notice bar.
    void noticeRaised(const QString &text);
    //! The conversation came on screen; what the composer shows may be out of date.
    void appeared();

private:
    void updateCanSend(bool before);
    void autosave();

    QPointer<AppSession> m_session;
    QString m_conversationId;
    QString m_draft;
    bool m_isInternalNote = false;
    std::optional<Quorvel::Message> m_replyTarget;
    bool m_isSending = false;
    bool m_hasReadyAttachments = false;
    bool m_hasUnreadyAttachments = false;
    double m_availableHeight = 0;
    double m_bottomInset = 0;
    bool m_isStarted = false;
    bool m_isRestoring = false;
    QPointer<Quorvel::ComposerDraftStore> m_store;
    ComposerDraftAutosave::ScopeSource m_scope;
    QUuid m_commandsId = QUuid::createUuid();
    std::unique_ptr<ComposerDraftAutosave> m_autosave;
    QPointer<DictationController> m_dictation;
};

} // namespace Kestrio

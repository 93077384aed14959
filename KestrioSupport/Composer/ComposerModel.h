#pragma once

#include "Composer/ComposerDraftAutosave.h"

#include "Session/AppSession.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Kestrio {

//! The reply composer's logic. It owns no reply data: the draft, the mode and the sending state come
//! in as properties, and edits and sends go out as signals for the conversation's view model. It
//! decides when a reply can be sent and what Return does, fits the layout to the room given, takes
//! the menu's Reply and Send Reply while shown, and keeps the draft in the draft store.
class ComposerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    //! Set once, before the composer is complete; the session whose active account owns the drafts.
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY conversationIdChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool isInternalNote READ isInternalNote WRITE setInternalNote NOTIFY isInternalNoteChanged)
    Q_PROPERTY(bool isSending READ isSending WRITE setSending NOTIFY isSendingChanged)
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

    [[nodiscard]] AppSession *session() const { return m_session; }
    void setSession(AppSession *session);
    [[nodiscard]] const QString &conversationId() const { return m_conversationId; }
    void setConversationId(const QString &id);
    [[nodiscard]] const QString &draft() const { return m_draft; }
    void setDraft(const QString &draft);
    [[nodiscard]] bool isInternalNote() const { return m_isInternalNote; }
    void setInternalNote(bool isInternalNote);
    [[nodiscard]] bool isSending() const { return m_isSending; }
    void setSending(bool isSending);
    [[nodiscard]] double availableHeight() const { return m_availableHeight; }
    void setAvailableHeight(double height);
    [[nodiscard]] double bottomInset() const { return m_bottomInset; }
    void setBottomInset(double inset);

    //! Not while sending; otherwise when the draft holds more than white space.
    [[nodiscard]] bool canSend() const;
    [[nodiscard]] bool isHeightTight() const;
    [[nodiscard]] int minimumLines() const;
    [[nodiscard]] int maximumLines() const;
    [[nodiscard]] double bottomOverlap() const;

    //! Return, Enter, Ctrl+Return and the menu's Send Reply: sends when a reply can be sent, and
    //! never while a "/" shortcut is being typed at the end of the draft.
    Q_INVOKABLE void handleReturn();
    //! The send button.
    Q_INVOKABLE void sendTapped();
    //! The agent changed the text.
    Q_INVOKABLE void editDraft(const QString &text);
    //! The agent switched between a reply and an internal note.
    Q_INVOKABLE void chooseInternalNote(bool isInternalNote);

    //! Keeps the drafts in this store under this scope instead of the session's; before completion.
    void useDrafts(Quorvel::ComposerDraftStore &store, ComposerDraftAutosave::ScopeSource scope);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void sessionChanged();
    void conversationIdChanged();
    void draftChanged();
    void isInternalNoteChanged();
    void isSendingChanged();
    void layoutChanged();
    void canSendChanged();
    //! The text as the agent left it; the owner stores it as the draft.
    void draftEdited(const QString &text);
    //! The mode the agent (or a restored draft) chose.
    void internalNoteEdited(bool isInternalNote);
    //! The reply is to be sent now; emitted once per accepted press.
    void sendRequested();
    //! The text field is to take the keyboard focus (the menu's Reply).
    void focusRequested();

private:
    void updateCanSend(bool before);
    void autosave();

    QPointer<AppSession> m_session;
    QString m_conversationId;
    QString m_draft;
    bool m_isInternalNote = false;
    bool m_isSending = false;
    double m_availableHeight = 0;
    double m_bottomInset = 0;
    bool m_isRestoring = false;
    QPointer<Quorvel::ComposerDraftStore> m_store;
    ComposerDraftAutosave::ScopeSource m_scope;
    QUuid m_commandsId = QUuid::createUuid();
    std::unique_ptr<ComposerDraftAutosave> m_autosave;
};

} // namespace Kestrio

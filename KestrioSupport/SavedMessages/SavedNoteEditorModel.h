#pragma once

#include "QuorvelKit/SavedMessages/SavedMessage.h"
#include "QuorvelKit/SavedMessages/SavedMessagesAPI.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

Q_MOC_INCLUDE("Session/AppSession.h")

namespace Kestrio {

class AppSession;

//! The note editor of one flagged message: the text as typed, its count against the limit, and the
//! save, which reports the note the server kept to whoever opened the editor. Main thread only.
class SavedNoteEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    //! The flagged message's text, else "(No message content)".
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageChanged)
    //! The visitor's name or e-mail address; empty when there is neither.
    Q_PROPERTY(QString contactName READ contactName NOTIFY messageChanged)
    //! "12 / 2000", in UTF-16 code units as typed.
    Q_PROPERTY(QString counterText READ counterText NOTIFY textChanged)
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY textChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    //! Why the last save failed; empty when it did not.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    using OnSaved = std::function<void(const std::optional<QString> &note)>;

    explicit SavedNoteEditorModel(QObject *parent = nullptr);

    [[nodiscard]] AppSession *session() const;
    void setSession(AppSession *session);

    //! Starts editing the message's note; `onSaved` hears the note the server kept after a save.
    void begin(Quorvel::SavedMessage message, OnSaved onSaved);

    [[nodiscard]] const QString &text() const { return m_text; }
    //! Writes only a real change, so a field bound to it keeps its caret.
    void setText(const QString &text);
    [[nodiscard]] QString messageText() const;
    [[nodiscard]] QString contactName() const;
    [[nodiscard]] QString counterText() const;
    [[nodiscard]] bool isOverLimit() const;
    //! A real change (beyond blanks at the ends), within the limit, and no save running.
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] bool isSaving() const { return m_isSaving; }
    [[nodiscard]] const QString &errorMessage() const { return m_errorMessage; }

    //! Sends the note; a note that is blank once trimmed removes it. Answers whether it was saved.
    //! Never throws.
    [[nodiscard]] QCoro::Task<bool> save(Quorvel::SavedMessagesAPI api, AppSession &session);
    //! `save` through the session's client; `saved` follows a success.
    Q_INVOKABLE void save();

signals:
    void sessionChanged();
    void textChanged();
    void messageChanged();
    void canSaveChanged();
    void isSavingChanged();
    void errorMessageChanged();
    //! The note was saved and reported: the sheet closes.
    void saved();

private:
    [[nodiscard]] QCoro::Task<> saveThroughSession();
    [[nodiscard]] bool hasChanges() const;
    void setSaving(bool saving);
    void setErrorMessage(const QString &message);

    QPointer<AppSession> m_session;
    std::optional<Quorvel::SavedMessage> m_message;
    OnSaved m_onSaved;
    QString m_text;
    bool m_isSaving = false;
    QString m_errorMessage;
};

} // namespace Kestrio

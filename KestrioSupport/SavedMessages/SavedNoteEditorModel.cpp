/*
 * Holds the note editor's text beside the message it belongs to, and saves it through a coroutine.
 * `begin` loads both, typing goes through `setText`, and the argumentless `save` checks `canSave`
 * before it starts the sending one. On success the server's note goes to the callback and into the
 * held message, the new baseline for `hasChanges`; on failure the text stays and an error may
 * appear.
 */
#include "SavedMessages/SavedNoteEditorModel.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "SavedMessages/SavedMessageRowTexts.h"
#include "Session/AppSession.h"
#include "Session/ScreenFailure.h"

namespace Kestrio {

SavedNoteEditorModel::SavedNoteEditorModel(QObject *parent) : QObject(parent)
{
    // `canSave` is computed from the text and the saving flag, so its signal has to follow both of
    // theirs.
    connect(this, &SavedNoteEditorModel::textChanged, this, &SavedNoteEditorModel::canSaveChanged);
    connect(this, &SavedNoteEditorModel::isSavingChanged, this, &SavedNoteEditorModel::canSaveChanged);
}

AppSession *SavedNoteEditorModel::session() const
{
    return m_session;
}

void SavedNoteEditorModel::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    m_session = session;
    emit sessionChanged();
}

void SavedNoteEditorModel::begin(Quorvel::SavedMessage message, OnSaved onSaved)
{
    // The note is read before the message is moved from.
    m_text = message.note.value_or(QString());
    m_message = std::move(message);
    m_onSaved = std::move(onSaved);
    setErrorMessage(QString());
    emit messageChanged();
    emit textChanged();
}

void SavedNoteEditorModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

QString SavedNoteEditorModel::messageText() const
{
    return m_message ? SavedMessageRowTexts::excerptText(*m_message) : QString();
}

QString SavedNoteEditorModel::contactName() const
{
    return m_message ? m_message->contactDisplayName().value_or(QString()) : QString();
}

QString SavedNoteEditorModel::counterText() const
{
    return QStringLiteral("%1 / %2").arg(m_text.size()).arg(Quorvel::SavedMessageLimits::maxNoteLength);
}

bool SavedNoteEditorModel::isOverLimit() const
{
    return m_text.size() > Quorvel::SavedMessageLimits::maxNoteLength;
}

bool SavedNoteEditorModel::hasChanges() const
{
    // Both sides are trimmed: with "Call back" saved, "Call back  " is no change, and blanks typed
    // where there was no note are none either.
    const QString saved = m_message ? m_message->note.value_or(QString()) : QString();
    return m_text.trimmed() != saved.trimmed();
}

bool SavedNoteEditorModel::canSave() const
{
    return m_message && !m_isSaving && !isOverLimit() && hasChanges();
}

QCoro::Task<bool> SavedNoteEditorModel::save(Quorvel::SavedMessagesAPI api, AppSession &session)
{
    // Only a running save or a missing message is refused here; the length limit and the need for
    // a change are checked in `canSave`, so a direct caller checks those itself.
    if (m_isSaving || !m_message)
        co_return false;
    const QPointer<SavedNoteEditorModel> self(this);
    const QPointer<AppSession> guardedSession(&session);
    setSaving(true);
    setErrorMessage(QString());
    // The footer promises that an empty note removes it: blanks alone remove it too, rather than
    // leaving a note that shows as none.
    const QString note = m_text.trimmed().isEmpty() ? QString() : m_text;
    auto sent = co_await Quorvel::settle(self, api.updateNote(m_message->id, note));
    // No outcome at all: leave without touching a member, since the model may be gone after the
    // wait.
    if (!sent)
        co_return false;
    if (!sent->succeeded()) {
        // The session can end while the request runs, hence the guarded pointer. A failure may
        // also yield no message, and then none is shown.
        if (guardedSession) {
            if (const auto message = screenFailureMessage(*guardedSession, sent->failure()))
                setErrorMessage(*message);
        }
        setSaving(false);
        co_return false;
    }
    if (m_onSaved)
        m_onSaved(sent->value().note);
    // Stored before the saving flag drops, because that emits `canSaveChanged` and bindings then
    // compare the text with the new note.
    m_message->note = sent->value().note;
    setSaving(false);
    co_return true;
}

void SavedNoteEditorModel::save()
{
    if (!canSave())
        return;
    Quorvel::detach(this, [this] { return saveThroughSession(); });
}

QCoro::Task<> SavedNoteEditorModel::saveThroughSession()
{
    if (!m_session)
        co_return;
    const QPointer<SavedNoteEditorModel> self(this);
    const bool done = co_await save(m_session->clients().saved, *m_session);
    // `self` is tested first, as the model may have been destroyed during the save.
    if (self && done)
        emit saved();
}

void SavedNoteEditorModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    emit isSavingChanged();
}

void SavedNoteEditorModel::setErrorMessage(const QString &message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

} // namespace Kestrio

/*
 * Drives the renaming of one conversation. begin() fills the field from the title store or the
 * loaded detail, edits feed the count and the save checks, and save() hands copies of what the
 * request needs to a detached coroutine. That coroutine records a stored title first and then, if
 * the sheet still exists, updates the conversation model, raises the notice and announces the
 * save. Failures come back as error text, except a cancellation, which only ends the saving state.
 * The saving flag keeps a sheet to one request at a time.
 */
#include "Conversation/RenameConversationViewModel.h"

#include "Controls/DisplayTexts.h"
#include "Conversation/ConversationTitleErrorMessage.h"
#include "Conversation/ConversationViewModel.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/ConversationTitleRules.h"
#include "QuorvelKit/Models/UnicodeScalars.h"
#include "Session/AppSession.h"
#include "Session/ConversationContext.h"
#include "Session/UserFacingMessage.h"

#include <iterator>

using Quorvel::ConversationTitleError;
using Quorvel::ConversationTitleResult;
namespace TitleRules = Quorvel::ConversationTitleRules;

namespace Kestrio {

RenameConversationViewModel::RenameConversationViewModel(const ConversationContext &context,
                                                         ConversationViewModel &model, QObject *parent)
    : QObject(parent), m_context(context), m_model(model)
{
    // canSave is computed on demand, so its signal has to follow each input. began is among them
    // because begin() can replace the current title while the text stays the same, and then
    // textChanged is not emitted.
    connect(this, &RenameConversationViewModel::textChanged, this, &RenameConversationViewModel::canSaveChanged);
    connect(this, &RenameConversationViewModel::began, this, &RenameConversationViewModel::canSaveChanged);
    connect(this, &RenameConversationViewModel::isSavingChanged, this, &RenameConversationViewModel::canSaveChanged);
}

ConversationTitleStore &RenameConversationViewModel::titles() const
{
    AppSession *session = m_context.session();
    // Without a session begin() still reads from the shared store; save() returns before it would
    // get here.
    return session ? session->service<ConversationTitleStore>() : ConversationTitleStore::shared();
}

void RenameConversationViewModel::begin()
{
    const std::optional<Quorvel::ConversationDetail> &detail = m_model.detail();
    m_currentTitle = titles().customTitle(m_context.conversationId(), detail ? detail->title : std::nullopt);
    // No title is passed, so the headline comes from the contact even when a custom title is set.
    m_visitorName = detail ? TitleRules::headline(std::nullopt, detail->contact.name, detail->contact.email,
                                                  DisplayTexts::anonymousVisitorText())
                           : DisplayTexts::anonymousVisitorText();
    setErrorText(QString());
    setText(m_currentTitle.value_or(QString()));
    // The current title and visitor name have no signals of their own, so this comes after both
    // are assigned.
    emit began();
}

void RenameConversationViewModel::setText(const QString &text)
{
    // Ends the round trip when a bound text field writes back the value it was just given.
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

qsizetype RenameConversationViewModel::characterCount(const QString &title)
{
    const std::optional<QString> normalized = TitleRules::normalized(title);
    if (!normalized)
        return 0;
    // Counts code points, not UTF-16 units: an emoji such as 😀 has a QString size of 2 but counts
    // as 1.
    const Quorvel::UnicodeScalars scalars(*normalized);
    return std::distance(scalars.begin(), scalars.end());
}

QString RenameConversationViewModel::counterText() const
{
    return QStringLiteral("%1/%2").arg(characterCount(m_text)).arg(limit);
}

bool RenameConversationViewModel::isTooLong() const
{
    // Exactly 60 scalars still pass; 61 are too many.
    return characterCount(m_text) > limit;
}

bool RenameConversationViewModel::isUnchanged() const
{
    // A blank field differs from an existing title, so clearing one counts as a change that can be
    // saved.
    return TitleRules::normalized(m_text) == TitleRules::normalized(m_currentTitle);
}

bool RenameConversationViewModel::canSave() const
{
    return !m_isSaving && !isTooLong() && !isUnchanged();
}

QString RenameConversationViewModel::savedNotice(const ConversationTitleResult &result)
{
    if (result.title) {
        //: Toast after renaming
        //% "Title updated."
        return qtTrId("conversation.rename.updated");
    }
    //: Toast after clearing the custom title
    //% "Title cleared. Showing the visitor's name."
    return qtTrId("conversation.rename.cleared");
}

void RenameConversationViewModel::save()
{
    // Checked again here because save() can be called while canSave is false. A title that is too
    // long gets its own branch, as it needs an explanation.
    if (m_isSaving || isUnchanged())
        return;
    if (isTooLong()) {
        setErrorText(titleTooLongText(limit));
        return;
    }
    AppSession *session = m_context.session();
    if (!session)
        return;
    // Set before the coroutine starts, so a second call returns early; send() resets it on each
    // path where the sheet still exists.
    setSaving(true);
    setErrorText(QString());
    // Started from the session, so a sheet that goes before the next turn does not stop it. The
    // server is the one asked now: the answer may come after a switch to another.
    ConversationTitleStore &store = titles();
    // Everything is captured by value and passed on to by-value parameters, so the request keeps
    // the title as it was at this moment, whatever is typed later.
    Quorvel::detach(session,
                    [self = QPointer(this), session = QPointer(session),
                     store = QPointer<ConversationTitleStore>(&store), server = store.server(),
                     api = session->clients().api, id = m_context.conversationId(),
                     title = m_text] { return send(self, session, store, server, api, id, title); });
}

void RenameConversationViewModel::clearTitle()
{
    // Must come first, since save() reads the field. With no custom title to remove, save() then
    // finds nothing changed and sends nothing.
    setText(QString());
    save();
}

QCoro::Task<> RenameConversationViewModel::send(QPointer<RenameConversationViewModel> self,
                                                QPointer<AppSession> session, QPointer<ConversationTitleStore> titles,
                                                Quorvel::ServerProfile server, Quorvel::InboxAPI api,
                                                QString conversationId, QString title)
{
    // Unguarded on purpose: the title the server stored is recorded even when the sheet is gone.
    Quorvel::Settled<ConversationTitleResult> outcome = co_await Quorvel::settle(api.setTitle(conversationId, title));
    if (outcome.succeeded()) {
        // Uses the title from the server's answer, not the typed one, and files it under the
        // server captured when saving began.
        if (titles)
            titles->recordTitle(server, conversationId, outcome.value().title);
        if (self)
            self->finishSaved(outcome.value());
        co_return;
    }
    const std::exception_ptr failure = outcome.failure();
    // A cancelled request is not shown as a failure; the sheet just becomes usable again.
    if (Quorvel::isCancellationError(failure)) {
        if (self)
            self->setSaving(false);
        co_return;
    }
    QString text;
    if (const std::optional<ConversationTitleError> refusal = Quorvel::errorAs<ConversationTitleError>(failure)) {
        text = conversationTitleErrorMessage(*refusal);
        // The session is told of a wrapped API error before the sheet is checked, so it hears of
        // it even when the sheet has gone.
        if (const std::optional<Quorvel::QuorvelError> wrapped = refusal->wrappedError(); wrapped && session)
            session->handleAPIError(std::make_exception_ptr(*wrapped));
    } else {
        text = userFacingMessage(failure);
    }
    if (!self)
        co_return;
    self->setErrorText(text);
    self->setSaving(false);
}

void RenameConversationViewModel::finishSaved(const ConversationTitleResult &result)
{
    m_model.takeSavedTitle(result.title);
    m_model.raiseNotice(savedNotice(result));
    // Emitted while the saving flag is still set, so a save() called from a handler does nothing.
    emit saved();
    setSaving(false);
}

void RenameConversationViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    emit isSavingChanged();
}

void RenameConversationViewModel::setErrorText(const QString &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

} // namespace Kestrio

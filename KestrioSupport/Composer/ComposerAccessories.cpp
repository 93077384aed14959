/*
 * Connects a reply composer with its quick replies and its draft translation. Changes to the draft
 * arrive through draftChanged(), which feeds the suggestions, the usage tracking and the
 * translator; results go back through the composer's setDraft(). A composer must be set first, and
 * the rest reads the session through it when needed. Translation and usage reports run as detached
 * coroutines, so they work with guarded pointers or copies. A quick reply is noted when inserted
 * and reported once the reply has been sent.
 */
#include "Composer/ComposerAccessories.h"

#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Composer/CannedResponseTrigger.h"
#include "QuorvelKit/Translation/DraftTranslationTarget.h"

#include "AIConsent/AIConsentCenter.h"

namespace Kestrio {

namespace {

// The prompt asks when there is one; without it the consent as it stands answers.
QCoro::Task<bool> translationConsent(QPointer<AIConsentPrompt> prompt)
{
    if (!prompt)
        co_return AIConsentCenter::shared().isGranted();
    co_return co_await prompt->ensureConsent(Quorvel::AIDataSharing::Purpose::translation);
}

} // namespace

// The store asks for the session through a function, so it can be built before there is a
// composer.
ComposerAccessories::ComposerAccessories(QObject *parent)
    : QObject(parent), m_store([this] { return m_composer ? m_composer->session() : nullptr; })
{
    m_suggestions.setStore(&m_store);
    m_suggestions.setLimit(suggestionLimit);
    m_suggestions.setInline(true);
}

bool ComposerAccessories::showsChipRow(bool isHeightTight, bool isInputFocused, const QString &draft,
                                       bool canUndoTranslation, bool isTranslating, bool isInternalNote)
{
    // Lack of height overrides all the other reasons, even a translation that could be undone.
    if (isHeightTight)
        return false;
    return isInputFocused || !draft.isEmpty() || canUndoTranslation || isTranslating || isInternalNote;
}

void ComposerAccessories::setComposer(ComposerModel *composer)
{
    // The first composer stays for good, so the signals below are connected once. The slots for
    // draft and sending changes rely on this and use the composer without a null check.
    if (m_composer || !composer)
        return;
    m_composer = composer;
    connect(composer, &ComposerModel::draftChanged, this, &ComposerAccessories::draftChanged);
    connect(composer, &ComposerModel::isSendingChanged, this, &ComposerAccessories::sendingChanged);
    connect(composer, &ComposerModel::replySent, this, &ComposerAccessories::replySent);
    // Each time the conversation comes on screen again what it offers is brought up to date,
    // without asking while it is known.
    connect(composer, &ComposerModel::appeared, this, &ComposerAccessories::prepareConversation);
    emit composerChanged();
    // Called by hand because the composer may already hold a draft, for which no change signal
    // will come.
    draftChanged();
    prepareConversation();
}

void ComposerAccessories::setConsentPrompt(AIConsentPrompt *prompt)
{
    if (m_consentPrompt == prompt)
        return;
    m_consentPrompt = prompt;
    emit consentPromptChanged();
}

void ComposerAccessories::prepareConversation()
{
    if (!m_composer)
        return;
    // Without a remembered language the translator keeps the one it has.
    if (const std::optional<QString> remembered = m_composer->rememberedTranslationTarget())
        m_translator.setChosenLocale(Quorvel::DraftTranslationTarget::normalizedLocale(remembered));
    // On the next turn: the view that sets the composer gives the screen its session meanwhile.
    m_store.reload(false);
    Quorvel::detach(this, [self = QPointer(this)] { return checkTranslation(self); });
}

QCoro::Task<> ComposerAccessories::checkTranslation(QPointer<ComposerAccessories> self)
{
    // Read when the coroutine runs, not when it was detached, so a session given in between is
    // seen. Without a session or a conversation id there is nothing to ask about.
    AppSession *session = self->m_composer ? self->m_composer->session() : nullptr;
    if (!session || self->m_composer->conversationId().isEmpty())
        co_return;
    co_await self->m_translator.checkAvailability(self->m_composer->conversationId(),
                                                  session->clients().draftTranslation, false);
}

void ComposerAccessories::translateDraft()
{
    if (!m_composer)
        return;
    // The draft is copied at this moment. translate() also passes a reader for the current text,
    // as the agent may go on typing meanwhile.
    Quorvel::detachNow(this, [self = QPointer(this), draft = m_composer->draft()] { return translate(self, draft); });
}

QCoro::Task<> ComposerAccessories::translate(QPointer<ComposerAccessories> self, QString draft)
{
    // After the await only this guarded pointer is used, not the accessories: the conversation may
    // have been closed while the translation ran.
    QPointer<ComposerModel> composer = self->m_composer;
    AppSession *session = composer ? composer->session() : nullptr;
    if (!session)
        co_return;
    // Every argument a named local: g++ 12 destroys some temporaries of a co_await expression twice.
    const QString conversationId = composer->conversationId();
    const Quorvel::DraftTranslationAPI api = session->clients().draftTranslation;
    const QPointer<AppSession> guardedSession(session);
    DraftTranslator::ConsentCheck consent = [prompt = self->m_consentPrompt] { return translationConsent(prompt); };
    // A composer that is gone reads as no draft, which differs from an empty one, and the writer
    // below then does nothing.
    DraftTranslator::DraftReader reader
        = [composer]() -> std::optional<QString> { return composer ? std::optional(composer->draft()) : std::nullopt; };
    DraftTranslator::DraftWriter writer = [composer](const QString &text) {
        if (composer)
            composer->setDraft(text);
    };
    QCoro::Task<std::optional<QString>> translating
        = self->m_translator.translate(conversationId, draft, api, guardedSession, consent, reader, writer);
    const std::optional<QString> message = co_await std::move(translating);
    // A message is something to tell the agent; the translated text itself arrives through the
    // writer.
    if (message && composer)
        emit composer->noticeRaised(*message);
}

void ComposerAccessories::chooseTranslationLanguage(const QString &locale, bool translateNow)
{
    // The translator's own answer is remembered, not the raw argument, and prepareConversation()
    // reads it back later. This comes before translateDraft(), which names no language and relies
    // on the translator's choice.
    const std::optional<QString> chosen = m_translator.chooseLocale(locale);
    if (m_composer)
        m_composer->rememberTranslationTarget(chosen);
    if (translateNow)
        translateDraft();
}

void ComposerAccessories::undoTranslation()
{
    // With nothing to undo the draft is left alone.
    const std::optional<QString> original = m_translator.takeUndoOriginal();
    if (original && m_composer)
        m_composer->setDraft(*original);
}

void ComposerAccessories::draftChanged()
{
    const std::optional<QString> query = Quorvel::CannedResponseTrigger::activeQuery(m_composer->draft());
    if (query)
        m_suggestions.setQuery(*query);
    // A dismissal lasts only while the query stays the same. After dismissing at "he" the list
    // stays hidden for "he", but "hel" clears the dismissal and shows it again. Deleting the
    // trigger clears it too, so typing "he" anew brings the list back.
    if (query != m_dismissedQuery)
        m_dismissedQuery.reset();
    setShowsSuggestions(query.has_value() && !m_dismissedQuery);
    m_usage.draftChanged(m_composer->draft(), m_composer->isSending());
    m_translator.draftDidChange(m_composer->draft());
}

void ComposerAccessories::setShowsSuggestions(bool shows)
{
    if (shows == m_showsSuggestions)
        return;
    m_showsSuggestions = shows;
    emit showsSuggestionsChanged();
}

void ComposerAccessories::dismissSuggestions()
{
    if (!m_composer)
        return;
    // The query is kept, not just a flag, so that draftChanged() can tell when the agent has typed
    // something else.
    m_dismissedQuery = Quorvel::CannedResponseTrigger::activeQuery(m_composer->draft());
    setShowsSuggestions(false);
}

void ComposerAccessories::sendingChanged()
{
    // The signal also comes when sending ends; only the start matters here, and replySent()
    // handles success.
    if (m_composer->isSending())
        m_usage.sendStarted();
}

void ComposerAccessories::replySent()
{
    QStringList ids = m_usage.takeSent();
    if (ids.isEmpty() || !m_composer->session())
        return;
    // The API and the ids are copied into the task, so the report does not need the composer
    // again.
    Quorvel::detach(this, [api = m_composer->session()->clients().cannedResponses, ids = std::move(ids)] {
        return reportUse(api, ids);
    });
}

// The ids go out one at a time, each after the one before has settled.
QCoro::Task<> ComposerAccessories::reportUse(Quorvel::CannedResponsesAPI api, QStringList ids)
{
    // Nothing is retried or shown: a use that is not counted is no loss to the agent.
    for (const QString &id : std::as_const(ids))
        [[maybe_unused]] const Quorvel::Settled<void> reported = co_await Quorvel::settle(api.recordUse(id));
}

void ComposerAccessories::insertSuggestion(const QString &responseId)
{
    // The id may no longer be in the store, for example after a reload; then the draft stays as it
    // is.
    const std::optional<Quorvel::CannedResponse> response = m_store.response(responseId);
    if (!m_composer || !response)
        return;
    // The text takes the place of the typed trigger, whereas insertPicked() adds to a draft that
    // need not have one. The id is noted only after the draft has been given the text.
    m_composer->setDraft(Quorvel::CannedResponseTrigger::replacingTrigger(m_composer->draft(), response->content));
    m_usage.noteInserted(response->id);
}

void ComposerAccessories::insertPicked(const QString &responseId)
{
    const std::optional<Quorvel::CannedResponse> response = m_store.response(responseId);
    if (!m_composer || !response)
        return;
    m_composer->setDraft(Quorvel::CannedResponseTrigger::inserting(response->content, m_composer->draft()));
    m_usage.noteInserted(response->id);
}

void ComposerAccessories::retryQuickReplies()
{
    // True asks again even for what is already known, unlike the reload in prepareConversation().
    m_store.reload(true);
}

} // namespace Kestrio

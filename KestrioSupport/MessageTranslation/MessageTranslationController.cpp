/*
 * Keeps a translation state for each message and runs the requests that fill it.
 * requestTranslation makes sure of consent, then translate marks the message as loading, gives the
 * request a ticket and detaches run. That asks the store and writes the outcome back only if the
 * ticket is still the message's current one. State changes pass through setState, which raises
 * m_revision and emits statesChanged. configure has to come first, since requests are dropped
 * while there is no API.
 */
#include "MessageTranslation/MessageTranslationController.h"

#include "AIConsent/AIConsentCenter.h"
#include "AIConsent/AIConsentPrompt.h"
#include "Controls/LanguageChange.h"
#include "MessageTranslation/MessageTranslationTexts.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Translation/TranslationPreferences.h"
#include "Session/AppSession.h"

namespace Kestrio {

using Quorvel::MessageTranslationError;
using State = Quorvel::MessageTranslationViewState;

// Created on the first call and kept for the life of the process. Callers copy the pointer, so a
// running request can hold the store without its controller.
const std::shared_ptr<Quorvel::MessageTranslationStore> &MessageTranslationController::sharedStore()
{
    static const auto store = std::make_shared<Quorvel::MessageTranslationStore>(500);
    return store;
}

MessageTranslationController::MessageTranslationController(ErrorText errorText, QObject *parent,
                                                           std::shared_ptr<Quorvel::MessageTranslationStore> store)
    : QObject(parent), m_errorText(std::move(errorText)), m_store(std::move(store))
{
    // The stored states do not change with the language. The new revision and the signal let
    // whatever is built from them be built again.
    LanguageChange::call(this, [this] {
        ++m_revision;
        emit statesChanged();
    });
}

void MessageTranslationController::configure(AppSession *session, AIConsentPrompt *prompt)
{
    // The API is taken once, from the first session given. A later call, or one without a session,
    // replaces just the prompt.
    if (m_api || !session) {
        m_consent = prompt;
        return;
    }
    const std::optional<Quorvel::AgentAccount> &account = session->activeAccount();
    // The error handler is kept in m_onSessionError and may outlive the session, so it holds a
    // guarded pointer and does nothing once the session is gone.
    configure(
        session->clients().translation, account ? account->server : Quorvel::ServerProfile::product(),
        [session = QPointer<AppSession>(session)](const std::exception_ptr &error) {
            if (session)
                session->handleAPIError(error);
        },
        prompt);
}

void MessageTranslationController::configure(Quorvel::MessageTranslationAPI api, const Quorvel::ServerProfile &server,
                                             std::function<void(std::exception_ptr)> onSessionError,
                                             AIConsentPrompt *prompt)
{
    // Stored before the early return, so a repeated call still brings the new prompt while the
    // API, server and error handler stay as first set.
    m_consent = prompt;
    if (m_api)
        return;
    m_api = std::move(api);
    m_server = server;
    m_onSessionError = std::move(onSessionError);
}

std::optional<State> MessageTranslationController::stateOf(const QString &messageId) const
{
    const auto found = m_states.constFind(messageId);
    if (found == m_states.cend())
        return std::nullopt;
    return *found;
}

MessageTranslationPiece MessageTranslationController::pieceOf(const QString &messageId) const
{
    return MessageTranslationPiece::of(stateOf(messageId));
}

void MessageTranslationController::requestTranslation(const QString &messageId)
{
    if (!m_api)
        return;
    // A message that is already loading leads to neither a second request nor a consent question.
    if (const std::optional<State> state = stateOf(messageId); state && state->kind() == State::Kind::loading)
        return;
    if (AIConsentCenter::shared().isGranted()) {
        translate(messageId);
        return;
    }
    if (!m_consent)
        return;
    // The question can stay open for long, and the controller or the prompt may go meanwhile. Both
    // are therefore passed as guarded pointers, with no captured this.
    Quorvel::detachNow(this, [controller = QPointer(this), prompt = m_consent, messageId] {
        return askThenTranslate(controller, prompt, messageId);
    });
}

QCoro::Task<> MessageTranslationController::askThenTranslate(QPointer<MessageTranslationController> controller,
                                                             QPointer<AIConsentPrompt> prompt, QString messageId)
{
    if (!prompt)
        co_return;
    QCoro::Task<bool> asking = prompt->ensureConsent(Quorvel::AIDataSharing::Purpose::translation);
    const bool granted = co_await std::move(asking);
    if (granted && controller)
        controller->translate(messageId);
}

void MessageTranslationController::translate(const QString &messageId)
{
    if (!m_api)
        return;
    // Checked again because another call may have started the translation while the consent
    // question was open.
    if (const std::optional<State> state = stateOf(messageId); state && state->kind() == State::Kind::loading)
        return;
    // The loading state and the ticket are both in place before run starts, so even an answer that
    // comes without a wait finds its ticket and can replace the state.
    setState(messageId, State::loading());
    const QString locale = Quorvel::TranslationPreferences::targetLocale();
    const QString cacheId = m_server.scopedKey(messageId);
    // A newer ticket makes any request still running for the message write nothing.
    const quint64 ticket = ++m_lastTicket;
    m_tasks.insert(messageId, ticket);
    // Everything the request needs is captured by value, and the shared pointer keeps the store
    // alive. run can then finish without the controller, which it needs only for writing the
    // state.
    Quorvel::detachNow(this,
                       [controller = QPointer(this), ticket, store = m_store, cacheId, locale, api = *m_api,
                        messageId] { return run(controller, ticket, store, cacheId, locale, api, messageId); });
}

QCoro::Task<> MessageTranslationController::run(QPointer<MessageTranslationController> controller, quint64 ticket,
                                                std::shared_ptr<Quorvel::MessageTranslationStore> store,
                                                QString cacheId, QString locale, Quorvel::MessageTranslationAPI api,
                                                QString messageId)
{
    std::optional<Quorvel::MessageTranslationOutcome> outcome;
    std::exception_ptr failure;
    // The server looks the message up by its own id; the scoped one only keys the store. Made
    // before the wait: g++ 12 destroys the temporaries of a co_await expression twice.
    Quorvel::MessageTranslationStore::Fetch fetch
        = [api, messageId](const QString &, const QString &target) { return api.translate(messageId, target); };
    QCoro::Task<Quorvel::MessageTranslationOutcome> translating = store->translation(cacheId, locale, std::move(fetch));
    try {
        outcome.emplace(co_await std::move(translating));
    } catch (...) {
        failure = std::current_exception();
    }
    // With the controller gone there is no state left to write, and failureState below could not
    // be called.
    if (!controller)
        co_return;
    std::optional<State> state;
    if (outcome) {
        if (const auto *translated = outcome->translated())
            state = State::shown(translated->text);
        else
            state = State::note(MessageTranslationTexts::sameLanguage());
    } else {
        // This comes before the ticket check, so a session error is passed on even if the message
        // has been forgotten or requested again since.
        state = controller->failureState(failure);
    }
    // Say request 7 is running when forget removes its entry and a new request stores 8: when 7
    // ends it finds 8 here and writes nothing. With no new request, value gives 0, which does not
    // match 7 either.
    if (controller->m_tasks.value(messageId) != ticket)
        co_return;
    controller->m_tasks.remove(messageId);
    controller->setState(messageId, state);
}

// Sorts a stored exception into the state to show, by rethrowing it and catching it by type. An
// empty result removes the message's state. A translation error that may be retried becomes a
// failed state and one that may not becomes a note, both with text from m_errorText.
std::optional<State> MessageTranslationController::failureState(const std::exception_ptr &failure)
{
    // A cancellation is nobody's failure: the message goes back to having no translation.
    if (Quorvel::isCancellationError(failure))
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const MessageTranslationError &error) {
        // Only the Other kind carries an error for the session's handler. The message still gets
        // its own text below.
        if (const auto *other = error.as<MessageTranslationError::Other>(); other && m_onSessionError)
            m_onSessionError(std::make_exception_ptr(other->error));
        const QString text = m_errorText(error);
        if (Quorvel::isRetryable(error))
            return State::failed(text);
        return State::note(text);
    } catch (...) {
        // An exception of a foreign type is worded as an unknown transport error and shown as
        // failed. The session's handler is not told.
        return State::failed(m_errorText(MessageTranslationError(MessageTranslationError::Other{
            Quorvel::QuorvelError(Quorvel::QuorvelError::Transport{Quorvel::URLErrorCode::unknown, QString()})})));
    }
}

void MessageTranslationController::toggle(const QString &messageId)
{
    const std::optional<State> state = stateOf(messageId);
    if (!state)
        return;
    switch (state->toggleAction()) {
    case State::ToggleAction::collapse:
        collapse(messageId);
        break;
    case State::ToggleAction::expand:
        expand(messageId);
        break;
    case State::ToggleAction::dismiss:
        forget(messageId);
        break;
    case State::ToggleAction::retry:
        // A retry takes the full path, so consent is checked again before anything is sent.
        requestTranslation(messageId);
        break;
    case State::ToggleAction::none:
        break;
    }
}

void MessageTranslationController::chooseMenuItem(const QString &messageId)
{
    // The optional is passed on as it is, so a message without a state gets a menu item too.
    switch (State::menuItem(stateOf(messageId))) {
    case State::MenuItem::translate:
        requestTranslation(messageId);
        break;
    case State::MenuItem::hide:
        collapse(messageId);
        break;
    case State::MenuItem::show:
        expand(messageId);
        break;
    case State::MenuItem::translating:
        break;
    }
}

void MessageTranslationController::collapse(const QString &messageId)
{
    // Only a shown translation collapses; other states stay as they are. The text moves into the
    // collapsed state, from which expand restores it without a request.
    if (const std::optional<State> state = stateOf(messageId); state && state->kind() == State::Kind::shown)
        setState(messageId, State::collapsed(state->text()));
}

void MessageTranslationController::expand(const QString &messageId)
{
    if (const std::optional<State> state = stateOf(messageId); state && state->kind() == State::Kind::collapsed)
        setState(messageId, State::shown(state->text()));
}

void MessageTranslationController::forget(const QString &messageId)
{
    // Removing the ticket does not stop a running request, but its result will no longer match and
    // is not written.
    m_tasks.remove(messageId);
    setState(messageId, std::nullopt);
}

void MessageTranslationController::discardTranslation(const QString &messageId)
{
    forget(messageId);
    // The key is the one translate uses for the store, so both must be built from the same
    // m_server. forget alone leaves the stored translations in place.
    m_store->removeTranslations(m_server.scopedKey(messageId));
}

void MessageTranslationController::setState(const QString &messageId, const std::optional<State> &state)
{
    // An equal state raises no signal. That covers forgetting a message that has none, since two
    // empty optionals are equal.
    if (stateOf(messageId) == state)
        return;
    // An empty state is never stored, so an entry in m_states means the message has something to
    // show.
    if (state)
        m_states.insert(messageId, *state);
    else
        m_states.remove(messageId);
    ++m_revision;
    emit statesChanged();
}

} // namespace Kestrio

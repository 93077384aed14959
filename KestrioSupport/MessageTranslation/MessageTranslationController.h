#pragma once

#include "MessageTranslation/MessageTranslationPiece.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Translation/MessageTranslationAPI.h"
#include "QuorvelKit/Translation/MessageTranslationStore.h"
#include "QuorvelKit/Translation/MessageTranslationViewState.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Kestrio {

class AIConsentPrompt;
class AppSession;

//! The translations of one open conversation's messages: each message's state (translating, shown,
//! hidden, a note, a failure to retry) and the requests that make them, after the agent's consent.
//! Outcomes come from, and go to, the process's translation store, keyed by the message id scoped
//! to the account's server, so reopening a conversation or a second screen asks the server again
//! only for what was never translated. Main thread only.
class MessageTranslationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each conversation has its own")
    //! Changes with every state, and with the language: a binding that reads it reads `pieceOf` anew.
    Q_PROPERTY(int revision READ revision NOTIFY statesChanged)

public:
    //! A failure's text for the agent.
    using ErrorText = std::function<QString(const Quorvel::MessageTranslationError &)>;

    //! The process's store of translations, 500 outcomes at most, made on first use.
    [[nodiscard]] static const std::shared_ptr<Quorvel::MessageTranslationStore> &sharedStore();

    //! Over the process's store, unless another is given.
    explicit MessageTranslationController(ErrorText errorText, QObject *parent = nullptr,
                                          std::shared_ptr<Quorvel::MessageTranslationStore> store = sharedStore());

    //! Keeps the prompt (weakly) at every call; the first call also takes the session's translation
    //! client, the active account's server and the session's error routing (held weakly).
    void configure(AppSession *session, AIConsentPrompt *prompt);
    //! As `configure`, without a session: for a client and server of the caller's choice.
    void configure(Quorvel::MessageTranslationAPI api, const Quorvel::ServerProfile &server,
                   std::function<void(std::exception_ptr)> onSessionError, AIConsentPrompt *prompt);

    [[nodiscard]] std::optional<Quorvel::MessageTranslationViewState> stateOf(const QString &messageId) const;
    [[nodiscard]] int revision() const { return m_revision; }
    //! Whether the message has a translation state: a row without one draws nothing of it.
    Q_INVOKABLE [[nodiscard]] bool hasState(const QString &messageId) const { return m_states.contains(messageId); }
    //! What the row of the message draws of its translation.
    Q_INVOKABLE [[nodiscard]] Kestrio::MessageTranslationPiece pieceOf(const QString &messageId) const;

    //! "Translate" and retry: with the agent's consent (asked when missing), translates the message;
    //! nothing while it translates, before `configure`, or when the consent is refused.
    Q_INVOKABLE void requestTranslation(const QString &messageId);
    //! Translates the message now, unless it is translating.
    void translate(const QString &messageId);
    //! The toggle under the message: hides or shows the translation, dismisses a note, retries a failure.
    Q_INVOKABLE void toggle(const QString &messageId);
    //! The message's context-menu entry: translate, hide, show (nothing while translating).
    Q_INVOKABLE void chooseMenuItem(const QString &messageId);
    Q_INVOKABLE void collapse(const QString &messageId);
    Q_INVOKABLE void expand(const QString &messageId);
    //! Drops the message's state and its running request; the store keeps what it cached.
    void forget(const QString &messageId);
    //! The message was deleted: forgets it and drops its cached outcomes in every locale.
    void discardTranslation(const QString &messageId);

signals:
    void statesChanged();

private:
    [[nodiscard]] static QCoro::Task<> askThenTranslate(QPointer<MessageTranslationController> controller,
                                                        QPointer<AIConsentPrompt> prompt, QString messageId);
    [[nodiscard]] static QCoro::Task<> run(QPointer<MessageTranslationController> controller, quint64 ticket,
                                           std::shared_ptr<Quorvel::MessageTranslationStore> store, QString cacheId,
                                           QString locale, Quorvel::MessageTranslationAPI api, QString messageId);
    //! The state a failed request leaves, or none for a cancellation, which shows nothing.
    [[nodiscard]] std::optional<Quorvel::MessageTranslationViewState> failureState(const std::exception_ptr &failure);
    void setState(const QString &messageId, const std::optional<Quorvel::MessageTranslationViewState> &state);

    ErrorText m_errorText;
    std::shared_ptr<Quorvel::MessageTranslationStore> m_store;
    QHash<QString, Quorvel::MessageTranslationViewState> m_states;
    std::optional<Quorvel::MessageTranslationAPI> m_api;
    Quorvel::ServerProfile m_server = Quorvel::ServerProfile::product();
    std::function<void(std::exception_ptr)> m_onSessionError;
    //! The running request of each message, by the ticket it was given: a request whose ticket is
    //! no longer here was replaced or forgotten, and writes nothing.
    QHash<QString, quint64> m_tasks;
    quint64 m_lastTicket = 0;
    QPointer<AIConsentPrompt> m_consent;
    int m_revision = 0;
};

} // namespace Kestrio

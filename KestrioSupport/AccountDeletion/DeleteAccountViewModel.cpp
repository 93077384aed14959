/*
 * Drives the account-deletion page: it asks the server for a plan, turns the plan into a stage,
 * requests a password or code challenge, and sends the confirmed deletion. runCheck,
 * runConfirmSuccessor and runResendCode all end up in requestChallenge, whose answer becomes a new
 * stage in handleChallenge or goes through applyRequestFailure. Two pieces of shared state hold
 * the steps together: m_accountId, fixed by the first check, and m_flow, which startOver raises. A
 * coroutine notes m_flow before it waits and compares it afterwards, so a late answer can't alter
 * a page that has begun again. The setters at the end signal real changes only, and QML reads the
 * derived texts afresh on those signals.
 */
#include "AccountDeletion/DeleteAccountViewModel.h"

#include "AccountDeletion/AppSessionAccountDeletion.h"
#include "AccountDeletion/DeleteAccountTexts.h"
#include "Controls/LanguageChange.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "Session/AppLog.h"
#include "Session/AppSession.h"
#include "Session/UserFacingMessage.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
using Quorvel::AccountDeletionChallenge;
using Quorvel::AccountDeletionConfirmationMethod;
using Quorvel::AccountDeletionError;
using Quorvel::AccountDeletionOutcome;
using Quorvel::QuorvelError;

namespace Kestrio {

namespace Texts = DeleteAccountTexts;
using OwnerChoice = std::optional<DeleteAccountOwnerChoice>;
using Kind = DeleteAccountStage::Kind;

DeleteAccountViewModel::DeleteAccountViewModel(QObject *parent) : QObject(parent)
{
    // The interval is in milliseconds; m_resendCountdown counts seconds, so one timeout takes one
    // off.
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &DeleteAccountViewModel::tick);
    // The derived texts are made when they are read.
    LanguageChange::notify(this, &DeleteAccountViewModel::stageChanged, &DeleteAccountViewModel::footerChanged);
}

DeleteAccountViewModel::~DeleteAccountViewModel() = default;

void DeleteAccountViewModel::setAppSession(AppSession *session)
{
    if (session == m_appSession)
        return;
    m_appSession = session;
    // A null session gives a null deletion session, and runCheck then returns without doing
    // anything.
    setDeletionSession(session ? std::make_shared<AppSessionAccountDeletion>(*session) : nullptr);
    emit sessionChanged();
}

void DeleteAccountViewModel::setDeletionSession(std::shared_ptr<AccountDeletionSession> session)
{
    // The connection is cut before the pointer is replaced: a deletion being sent holds its own
    // reference, so the old session can live on and its account changes must not reset the page
    // any more.
    disconnect(m_sessionConnection);
    m_session = std::move(session);
    // The signal only prompts a comparison of ids. If the active account is still the one in
    // m_accountId, nothing happens; otherwise keepsItsAccount starts over, which is the effect
    // wanted here, so its result is dropped.
    if (m_session)
        m_sessionConnection = connect(m_session.get(), &AccountDeletionSession::activeAccountChanged, this,
                                      [this] { static_cast<void>(keepsItsAccount()); });
    // Runs after m_session is replaced, so that signals sent by the reset already find the new
    // session, and answers from the old one carry an outdated flow number.
    startOver();
}

// MARK: What the page shows

QString DeleteAccountViewModel::stageName() const
{
    // With no default label, a value outside the four kinds also reaches the return below and
    // reads as "intro".
    switch (m_stage.kind) {
    case Kind::intro:
        break;
    case Kind::chooseSuccessor:
        return u"chooseSuccessor"_s;
    case Kind::confirm:
        return u"confirm"_s;
    case Kind::blocked:
        return u"blocked"_s;
    }
    return u"intro"_s;
}

// Once an owner choice is made, the name travels inside it; before that, as on the choose step,
// the stage holds it.
QString DeleteAccountViewModel::workspaceName() const
{
    return m_stage.owner ? m_stage.owner->workspaceName : m_stage.workspaceName;
}

// When a teammate's display name is the e-mail address itself, showsEmail is false, so the row
// need not show the same text twice.
QVariantList DeleteAccountViewModel::candidates() const
{
    QVariantList rows;
    for (const Quorvel::AccountDeletionSuccessor &candidate : m_stage.candidates) {
        const QString name = candidate.displayName();
        rows.append(QVariantMap{
            {u"id"_s, candidate.id},
            {u"name"_s, name},
            {u"email"_s, candidate.email},
            {u"showsEmail"_s, name != candidate.email},
            {u"roleLabel"_s, Texts::roleLabel(candidate.role).value_or(QString())},
        });
    }
    return rows;
}

QString DeleteAccountViewModel::ownerName() const
{
    if (!m_stage.owner)
        return {};
    return m_stage.owner->kind == DeleteAccountOwnerChoice::Kind::transfer ? u"transfer"_s : u"deleteWorkspace"_s;
}

// Without a challenge this is false as well, so false means the code field only in the confirm
// stage.
bool DeleteAccountViewModel::usesPassword() const
{
    return m_stage.challenge && m_stage.challenge->method == AccountDeletionConfirmationMethod::password;
}

QString DeleteAccountViewModel::chooseExplanation() const
{
    return Texts::chooseExplanation(m_stage.workspaceName);
}

QString DeleteAccountViewModel::transferBullet() const
{
    if (!m_stage.owner || !m_stage.owner->to)
        return {};
    return Texts::transferBullet(m_stage.owner->to->displayName(), m_stage.owner->workspaceName);
}

QString DeleteAccountViewModel::workspaceExplanation() const
{
    return Texts::workspaceExplanation(workspaceName());
}

QString DeleteAccountViewModel::finalConfirmationTitle() const
{
    return Texts::finalConfirmationTitle(m_stage);
}

QString DeleteAccountViewModel::finalConfirmationMessage() const
{
    return Texts::finalConfirmationMessage(m_stage);
}

QString DeleteAccountViewModel::deleteButtonTitle() const
{
    return Texts::deleteButtonTitle(m_stage);
}

// Made from the challenge and m_reusedExistingCode together, which is why both setStage and
// setReusedExistingCode emit footerChanged.
QString DeleteAccountViewModel::confirmationFooter() const
{
    return m_stage.challenge ? Texts::confirmationFooter(*m_stage.challenge, m_reusedExistingCode) : QString();
}

void DeleteAccountViewModel::setSecret(const QString &secret)
{
    if (secret == m_secret)
        return;
    // canSubmit depends on the secret and on m_isDeleting, so it is compared before and after the
    // change. Going from "1" to "12" emits only secretChanged; going from a blank to "1" emits
    // both.
    const bool could = canSubmit();
    m_secret = secret;
    emit secretChanged();
    if (canSubmit() != could)
        emit canSubmitChanged();
}

bool DeleteAccountViewModel::canSubmit() const
{
    return !m_isDeleting && !m_secret.trimmed().isEmpty();
}

// An empty id from QML means no choice. The id isn't looked up here; runConfirmSuccessor searches
// the candidates for it and does nothing when it is missing.
void DeleteAccountViewModel::selectSuccessor(const QString &id)
{
    setSelectedSuccessorId(id.isEmpty() ? std::nullopt : std::optional(id));
}

// MARK: The agent's actions

void DeleteAccountViewModel::check()
{
    Quorvel::detach(this, [this] { return runCheck(); });
}

void DeleteAccountViewModel::confirmSuccessor()
{
    Quorvel::detach(this, [this] { return runConfirmSuccessor(); });
}

// The chosen teammate is kept, so applyPlan can leave the choice standing if the new plan still
// lists that id. The confirm stage stays in place until the plan is answered.
void DeleteAccountViewModel::chooseSomeoneElse()
{
    setSecret({});
    check();
}

void DeleteAccountViewModel::resendCode()
{
    Quorvel::detach(this, [this] { return runResendCode(); });
}

void DeleteAccountViewModel::deleteAccount()
{
    Quorvel::detach(this, [this] { return runDeleteAccount(); });
}

QCoro::Task<> DeleteAccountViewModel::runCheck()
{
    // Keeps a second check from running beside the first, and guards api(), which needs a session.
    if (m_isChecking || !m_session)
        co_return;
    // The first check binds the flow to the active account. Later checks, after an error or for
    // another teammate, keep that binding and merely verify it.
    if (!m_accountId) {
        const QString active = m_session->activeAccountId();
        if (active.isEmpty()) {
            setErrorMessage(userFacingMessage(QuorvelError(QuorvelError::SessionExpired{})));
            co_return;
        }
        m_accountId = active;
    } else if (!keepsItsAccount()) {
        co_return;
    }
    // Taken after the account test and before the first wait, so it names the flow this request
    // belongs to.
    const quint64 flow = m_flow;
    setChecking(true);
    setErrorMessage({});
    const QPointer<DeleteAccountViewModel> self(this);
    auto planned = co_await Quorvel::settle(self, api().fetchDeletionPlan());
    // The empty result is tested first: m_flow is a member and may be read only while the page
    // exists.
    if (!planned || flow != m_flow)
        co_return;
    if (planned->succeeded()) {
        co_await applyPlan(std::move(planned->value()), flow);
    } else {
        const std::optional<AccountDeletionError> error = Quorvel::errorAs<AccountDeletionError>(planned->failure());
        const std::optional<QuorvelError> wrapped = error ? error->wrappedError() : std::nullopt;
        // A server without deletion plans: the account alone is deleted.
        if (wrapped && wrapped->is<QuorvelError::NotFound>())
            co_await requestChallenge(std::nullopt, flow);
        else if (self)
            applyRequestFailure(planned->failure(), std::nullopt);
    }
    // Skipped when the flow has changed: startOver has already cleared the flag, and a newer check
    // may have set it again.
    if (self && flow == m_flow)
        setChecking(false);
}

// Turns the plan's outcome into the next step. The account alone is confirmed without an owner
// choice, a workspace deletion carries its choice along, and a transfer first needs a teammate.
// The flow number is handed on so that requestChallenge tests against the start of the check.
QCoro::Task<> DeleteAccountViewModel::applyPlan(Quorvel::AccountDeletionPlan plan, quint64 flow)
{
    const QString workspace = plan.workspace ? plan.workspace->name : QString();
    if (plan.outcome == AccountDeletionOutcome::deleteAccount) {
        co_await requestChallenge(std::nullopt, flow);
    } else if (plan.outcome == AccountDeletionOutcome::deleteWorkspace) {
        co_await requestChallenge(DeleteAccountOwnerChoice::deleteWorkspace(workspace), flow);
    } else if (plan.outcome == AccountDeletionOutcome::transferOwnership) {
        // A transfer with nobody to take over can't go on, so the page is blocked with the contact
        // shown. The return ends only this step; runCheck still clears the checking flag.
        if (plan.successors.isEmpty()) {
            setStage(DeleteAccountStage::blocked(Texts::noSuccessorText(), true));
            co_return;
        }
        // An earlier choice survives a repeated plan if its id is still offered: "b" stays chosen
        // with candidates a and b, and is cleared with a and c. This has to be read before the
        // list is moved into the stage.
        const bool kept = m_selectedSuccessorId
            && std::any_of(plan.successors.cbegin(), plan.successors.cend(),
                           [this](const auto &successor) { return successor.id == *m_selectedSuccessorId; });
        if (!kept)
            setSelectedSuccessorId(std::nullopt);
        setStage(DeleteAccountStage::chooseSuccessor(workspace, std::move(plan.successors)));
    } else {
        // An outcome this app doesn't know is never treated as one of the known ones; the raw
        // value is logged and the page asks for an update.
        AppLog::account.warning(u"未知的注销结局："_s + plan.outcome.rawValue());
        setStage(DeleteAccountStage::blocked(Texts::updateAppText(), false));
    }
}

QCoro::Task<> DeleteAccountViewModel::runConfirmSuccessor()
{
    if (m_stage.kind != Kind::chooseSuccessor || !m_selectedSuccessorId || m_isChecking)
        co_return;
    // The choice is looked up again in the current candidates, because selectSuccessor accepts any
    // id.
    const auto chosen = std::find_if(m_stage.candidates.cbegin(), m_stage.candidates.cend(),
                                     [this](const auto &candidate) { return candidate.id == *m_selectedSuccessorId; });
    if (chosen == m_stage.candidates.cend() || !keepsItsAccount())
        co_return;
    const quint64 flow = m_flow;
    const QPointer<DeleteAccountViewModel> self(this);
    setChecking(true);
    setErrorMessage({});
    // Copies the teammate out of m_stage before the wait; chosen points into the stage's list and
    // would dangle once the stage is replaced.
    const OwnerChoice owner = DeleteAccountOwnerChoice::transfer(*chosen, m_stage.workspaceName);
    co_await requestChallenge(owner, flow);
    if (self && flow == m_flow)
        setChecking(false);
}

QCoro::Task<> DeleteAccountViewModel::runResendCode()
{
    // A new code can be requested only in the confirm stage and only once the countdown has
    // reached 0.
    if (m_resendCountdown != 0 || m_stage.kind != Kind::confirm || !keepsItsAccount())
        co_return;
    const quint64 flow = m_flow;
    const QPointer<DeleteAccountViewModel> self(this);
    // Cleared before the request, since a new code is expected; if the server answers with a
    // cooldown instead, applyDeletionError sets it again.
    setReusedExistingCode(false);
    setChecking(true);
    co_await requestChallenge(m_stage.owner, flow);
    if (self && flow == m_flow)
        setChecking(false);
}

// Takes the owner choice by value: runResendCode passes the one in m_stage, and the answer may
// replace that stage while the choice is still needed.
QCoro::Task<> DeleteAccountViewModel::requestChallenge(OwnerChoice owner, quint64 flow)
{
    const QPointer<DeleteAccountViewModel> self(this);
    const auto challenged = co_await Quorvel::settle(self, api().requestDeletionChallenge());
    if (!challenged || flow != m_flow)
        co_return;
    if (challenged->succeeded())
        handleChallenge(challenged->value(), owner);
    else
        applyRequestFailure(challenged->failure(), owner);
}

void DeleteAccountViewModel::handleChallenge(const AccountDeletionChallenge &challenge, const OwnerChoice &owner)
{
    // Stops here for an unknown method, so the confirm stage never holds one that runDeleteAccount
    // can't map.
    if (!challenge.method.known()) {
        AppLog::account.warning(u"未知的二次确认方式："_s + challenge.method.rawValue());
        setStage(DeleteAccountStage::blocked(Texts::updateAppText(), false));
        return;
    }
    setStage(DeleteAccountStage::confirm(challenge, owner));
    // Without a wait from the server, a countdown already running is left as it is.
    if (challenge.resendAfterSec)
        startResendCountdown(*challenge.resendAfterSec);
}

void DeleteAccountViewModel::startResendCountdown(qint64 seconds)
{
    // Stopping first makes the first tick come a full second after the new start, even when an
    // older countdown was running.
    m_countdown.stop();
    if (seconds < 1) {
        setResendCountdown(0);
        return;
    }
    // Capped to fit an int: 3000000000 seconds becomes 2147483647.
    setResendCountdown(static_cast<int>(std::min<qint64>(seconds, std::numeric_limits<int>::max())));
    m_countdown.start();
}

void DeleteAccountViewModel::tick()
{
    if (m_resendCountdown > 0)
        setResendCountdown(m_resendCountdown - 1);
    // Tested after the subtraction, so the tick from 1 to 0 also stops the timer, with no idle
    // tick after it.
    if (m_resendCountdown <= 0)
        m_countdown.stop();
}

int DeleteAccountViewModel::cooldownSeconds(std::optional<double> retryAfter)
{
    if (!retryAfter)
        return defaultCooldownSeconds;
    // A wait of none is no wait; one that cannot be counted is as good as unknown.
    if (!wholeSecondsToWait(retryAfter))
        return std::isfinite(*retryAfter) && *retryAfter <= 0 ? 0 : defaultCooldownSeconds;
    // 12.9 becomes 12. The range is tested before the cast, because converting a double too large
    // for int is undefined; 3000000000 gives 60, unlike the cap in startResendCountdown.
    const double whole = std::trunc(*retryAfter);
    return whole > std::numeric_limits<int>::max() ? defaultCooldownSeconds : static_cast<int>(whole);
}

void DeleteAccountViewModel::applyRequestFailure(const std::exception_ptr &failure, const OwnerChoice &owner)
{
    // A cancelled request is no failure to the agent: stage and message stay as they are.
    if (Quorvel::isCancellationError(failure))
        return;
    if (const std::optional<AccountDeletionError> error = Quorvel::errorAs<AccountDeletionError>(failure))
        applyDeletionError(*error, owner);
    else
        setErrorMessage(userFacingMessage(failure));
}

// Maps a server refusal to a message on the current stage, a blocked stage, or a step back. The
// owner choice is needed only for a cooldown, which moves on to the confirm stage.
void DeleteAccountViewModel::applyDeletionError(const AccountDeletionError &error, const OwnerChoice &owner)
{
    using E = AccountDeletionError;
    if (error.is<E::TooManyAttempts>()) {
        setErrorMessage(Texts::tooManyAttemptsText());
    } else if (const auto *cooldown = error.as<E::CodeCooldown>()) {
        // A cooldown means an earlier code is to be used, so the page goes to the code field all
        // the same. The challenge is built here with only its method, as the refusal brings none;
        // the flag is set first so that the footer is right when the stage signals.
        setReusedExistingCode(true);
        setStage(DeleteAccountStage::confirm(
            AccountDeletionChallenge{AccountDeletionConfirmationMethod(AccountDeletionConfirmationMethod::emailCode)},
            owner));
        startResendCountdown(cooldownSeconds(cooldown->retryAfter));
    } else if (const auto *other = error.as<E::Other>()) {
        // The wrapped error is put into an exception pointer so that the same cancellation test
        // applies to it.
        if (!Quorvel::isCancellationError(std::make_exception_ptr(other->error)))
            setErrorMessage(userFacingMessage(other->error));
    } else if (error.is<E::OwnerMustTransfer>()) {
        setStage(DeleteAccountStage::blocked(Texts::ownerContactText(), true));
    } else if (error.is<E::OwnerHasActiveBilling>()) {
        setStage(DeleteAccountStage::blocked(Texts::needsHelpText(), true));
    } else if (error.is<E::OwnerNoSuccessor>()) {
        setStage(DeleteAccountStage::blocked(Texts::noSuccessorText(), true));
    } else if (error.is<E::OwnerSuccessorInvalid>()) {
        // The list of teammates is out of date, so the agent goes back to the intro. The account
        // and the chosen id are kept, and the next check fetches a new plan.
        setSecret({});
        setStage(DeleteAccountStage::intro());
        setErrorMessage(Texts::membersChangedText());
    } else if (error.is<E::PlatformAdminForbidden>()) {
        setStage(DeleteAccountStage::blocked(Texts::platformAdminText(), true));
    } else if (error.is<E::ImpersonationForbidden>()) {
        setStage(DeleteAccountStage::blocked(Texts::impersonationText(), false));
    } else if (error.is<E::AccountBanned>()) {
        setStage(DeleteAccountStage::blocked(Texts::suspendedText(), true));
    } else if (error.is<E::AlreadyDeleted>()) {
        setStage(DeleteAccountStage::blocked(Texts::alreadyDeletedBlockedText(), false));
    } else {
        // A confirmation refused before any was asked for: nothing the agent typed was wrong.
        setErrorMessage(genericErrorText());
    }
}

QCoro::Task<> DeleteAccountViewModel::runDeleteAccount()
{
    // The m_isDeleting test keeps a second press from sending the deletion twice.
    if (m_stage.kind != Kind::confirm || !m_stage.challenge || m_isDeleting)
        co_return;
    // Trimmed as in canSubmit, so blanks alone count as nothing typed.
    const QString typed = m_secret.trimmed();
    if (typed.isEmpty() || !m_accountId || !keepsItsAccount())
        co_return;
    setDeleting(true);
    setErrorMessage({});
    // handleChallenge blocks unknown methods, so whatever isn't a password is confirmed as an
    // e-mailed code.
    const auto kind = m_stage.challenge->method == AccountDeletionConfirmationMethod::password
        ? Quorvel::AccountDeletionConfirmation::Kind::password
        : Quorvel::AccountDeletionConfirmation::Kind::emailCode;
    // Named arguments: g++ 12 frees a braced temporary passed to a coroutine inside co_await.
    Quorvel::AccountDeletionConfirmation confirmation{kind, typed};
    // Session, account id and flow number are handed over as copies, so the sending needs nothing
    // from the page if it is destroyed meanwhile.
    QCoro::Task<> sending = sendDeletion(QPointer<DeleteAccountViewModel>(this), m_session, api(),
                                         std::move(confirmation), m_stage.owner, *m_accountId, m_flow);
    co_await std::move(sending);
}

QCoro::Task<> DeleteAccountViewModel::sendDeletion(QPointer<DeleteAccountViewModel> self,
                                                   std::shared_ptr<AccountDeletionSession> session,
                                                   Quorvel::AccountAPI api,
                                                   Quorvel::AccountDeletionConfirmation confirmation, OwnerChoice owner,
                                                   QString accountId, quint64 flow)
{
    // Stays empty when only the account is deleted, and the request then names no owner action.
    std::optional<Quorvel::AccountDeletionOwnerAction> action;
    if (owner)
        action = owner->action();
    // Unlike the other requests, this one isn't tied to the page: once sent, its result must reach
    // the session even if the page has closed.
    auto sent = co_await Quorvel::settle(api.deleteAccount(std::move(confirmation), std::move(action)));
    const std::optional<AccountDeletionError> error = Quorvel::errorAs<AccountDeletionError>(sent.failure());
    // A server that says the account is already gone has deleted it all the same.
    const bool gone
        = sent.succeeded() ? sent.value().deleted : error && error->is<AccountDeletionError::AlreadyDeleted>();
    if (gone) {
        // Neither the page nor the flow number is tested before the handover, since the account is
        // gone whatever the page shows now. It gets the id the deletion was sent for, not the one
        // active at this moment.
        co_await session->handleAccountDeleted(accountId);
        if (self)
            self->setDeleting(false);
        co_return;
    }
    if (!self)
        co_return;
    // Only the message or stage depends on the flow. The flag below is cleared in either case,
    // because startOver leaves m_isDeleting alone and nothing else would reset it.
    if (flow == self->m_flow)
        self->deletionFailed(sent.failure(), owner);
    self->setDeleting(false);
}

// The order of the tests matters: a null failure and a cancellation come first, then failures that
// say nothing about the secret, and only a real refusal clears what was typed.
void DeleteAccountViewModel::deletionFailed(const std::exception_ptr &failure, const OwnerChoice &owner)
{
    using E = AccountDeletionError;
    // An answer that says nothing was deleted: the account stays.
    if (!failure) {
        setErrorMessage(genericErrorText());
        return;
    }
    if (Quorvel::isCancellationError(failure))
        return;
    const std::optional<AccountDeletionError> error = Quorvel::errorAs<AccountDeletionError>(failure);
    // No answer, or one that is no verdict on the secret (a server or network failure): it stays
    // for another try.
    if (!error || error->is<E::Other>()) {
        setErrorMessage(error ? Texts::deletionErrorMessage(*error) : userFacingMessage(failure));
        return;
    }
    // A rejected secret is not sent twice.
    setSecret({});
    // These four refusals concern the workspace's owner and change the stage; the others leave the
    // confirm stage open with a message, so the agent can type again.
    if (error->is<E::OwnerMustTransfer>() || error->is<E::OwnerHasActiveBilling>() || error->is<E::OwnerNoSuccessor>()
        || error->is<E::OwnerSuccessorInvalid>())
        applyDeletionError(*error, owner);
    else
        setErrorMessage(Texts::deletionErrorMessage(*error));
}

// MARK: The account the flow acts for

bool DeleteAccountViewModel::keepsItsAccount()
{
    // Before the first check there is no account to lose, so the answer is yes. With one bound, a
    // missing session counts as a changed account.
    if (!m_accountId || (m_session && m_session->activeAccountId() == *m_accountId))
        return true;
    startOver();
    return false;
}

void DeleteAccountViewModel::startOver()
{
    // Raised before the setters emit anything, so requests under way are already outdated when the
    // page reacts. m_isDeleting isn't reset: a deletion already sent still blocks another until it
    // ends.
    ++m_flow;
    m_accountId.reset();
    m_countdown.stop();
    setResendCountdown(0);
    setReusedExistingCode(false);
    setChecking(false);
    setSecret({});
    setSelectedSuccessorId(std::nullopt);
    setErrorMessage({});
    setStage(DeleteAccountStage::intro());
}

// Needs both a session and a bound account, as neither is tested here; callers come here only
// after runCheck has bound the account.
Quorvel::AccountAPI DeleteAccountViewModel::api() const
{
    return m_session->accountAPI(*m_accountId);
}

// MARK: Published state

void DeleteAccountViewModel::setStage(DeleteAccountStage stage)
{
    if (stage == m_stage)
        return;
    m_stage = std::move(stage);
    emit stageChanged();
    // The footer is made from the stage's challenge, so it changes with the stage.
    emit footerChanged();
}

void DeleteAccountViewModel::setChecking(bool checking)
{
    if (checking == m_isChecking)
        return;
    m_isChecking = checking;
    emit busyChanged();
}

void DeleteAccountViewModel::setDeleting(bool deleting)
{
    if (deleting == m_isDeleting)
        return;
    // The same comparison as in setSecret: starting a deletion turns canSubmit off, and ending it
    // turns it on again only if a secret is still there.
    const bool could = canSubmit();
    m_isDeleting = deleting;
    emit busyChanged();
    if (canSubmit() != could)
        emit canSubmitChanged();
}

void DeleteAccountViewModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

void DeleteAccountViewModel::setResendCountdown(int seconds)
{
    if (seconds == m_resendCountdown)
        return;
    m_resendCountdown = seconds;
    emit resendCountdownChanged();
}

void DeleteAccountViewModel::setReusedExistingCode(bool reused)
{
    if (reused == m_reusedExistingCode)
        return;
    m_reusedExistingCode = reused;
    emit footerChanged();
}

void DeleteAccountViewModel::setSelectedSuccessorId(const std::optional<QString> &id)
{
    if (id == m_selectedSuccessorId)
        return;
    m_selectedSuccessorId = id;
    emit selectedSuccessorIdChanged();
}

} // namespace Kestrio

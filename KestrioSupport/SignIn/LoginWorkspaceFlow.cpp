/*
 * Runs sign-in attempts as coroutines over a SignInSession and reports each as an Outcome, with
 * the form's extra state published through signals. When signIn() meets an address that needs a
 * choice, it parks the credentials and publishes a picker request; the caller takes them back with
 * takePendingCredentials() and passes them to chooseWorkspace(). Successes of both paths meet in
 * didSignIn(), which updates the workspace memory. The server can change during an attempt, so
 * each one works on its own copy.
 */
#include "SignIn/LoginWorkspaceFlow.h"

#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Networking/LoginWorkspaceResolver.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/Networking/WorkspaceSelectionRequired.h"
#include "Session/UserFacingMessage.h"
#include "Session/WorkspaceMemory.h"

#include <QPointer>

#include <utility>

using Quorvel::QuorvelError;
using Quorvel::ServerProfile;
using Quorvel::WorkspaceChoice;
namespace Steps = Quorvel::LoginNextSteps;

namespace Kestrio {

namespace {

// Profiles compare by server alone; a refreshed profile of the same server still counts as a change.
bool sameProfileValue(const ServerProfile &a, const ServerProfile &b)
{
    return a.id() == b.id() && a.kind() == b.kind() && a.apiBaseURL() == b.apiBaseURL()
        && a.relatedHosts() == b.relatedHosts() && a.storagePublicBases() == b.storagePublicBases()
        && a.webSiteURL() == b.webSiteURL() && a.displayName() == b.displayName();
}

} // namespace

LoginWorkspaceFlow::LoginWorkspaceFlow(ServerProfile server, std::shared_ptr<SignInSession> session,
                                       WorkspaceMemory *memory, QObject *parent)
    : QObject(parent), m_server(std::move(server)), m_session(std::move(session)),
      m_memory(memory ? *memory : WorkspaceMemory::shared())
{
}

void LoginWorkspaceFlow::setServer(const ServerProfile &server)
{
    if (sameProfileValue(server, m_server))
        return;
    // Compared before m_server is overwritten. A profile with the same id but a new display name
    // is stored and announced, yet keeps the picker and the typed workspace ID. For another
    // server, the reset comes first so that serverChanged() handlers find the old state gone.
    const bool otherServer = server.id() != m_server.id();
    m_server = server;
    if (otherServer)
        reset();
    emit serverChanged();
}

void LoginWorkspaceFlow::reset()
{
    m_pendingCredentials.reset();
    setPicker(std::nullopt);
    setNeedsWorkspaceSlug(false);
    setWorkspaceSlug({});
    setOffersPasswordSetup(false);
}

void LoginWorkspaceFlow::setWorkspaceSlug(const QString &slug)
{
    if (slug == m_workspaceSlug)
        return;
    m_workspaceSlug = slug;
    emit workspaceSlugChanged();
}

QCoro::Task<LoginWorkspaceFlow::Outcome> LoginWorkspaceFlow::signIn(QString email, QString password)
{
    // The workspace ID counts only while its field is asked for; text set without that is not
    // sent.
    const std::optional<QString> slug
        = m_needsWorkspaceSlug ? Quorvel::LoginWorkspaceResolver::normalizedSlug(m_workspaceSlug) : std::nullopt;
    // The copy fixes the server for the whole attempt, and the remembered workspace is read for
    // that same server before anything can change.
    const ServerProfile server = m_server;
    const std::optional<WorkspaceChoice> remembered
        = server.isKestrio() ? m_memory.current() : m_memory.store().load(server);
    setOffersPasswordSetup(false);

    // The local pointer keeps the session alive even if the flow is destroyed during the await. An
    // empty result returns before any member is read.
    const std::shared_ptr<SignInSession> session = m_session;
    const QPointer<LoginWorkspaceFlow> self(this);
    const auto signedIn = co_await Quorvel::settle(self, session->signIn(email, password, slug, std::nullopt, server));
    if (!signedIn)
        co_return Outcome{};
    const std::exception_ptr failure = signedIn->failure();
    // Success is handled before the server comparison below: the session is signed in even if the
    // form has moved on, and didSignIn() asks the session which server it is.
    if (!failure) {
        didSignIn(std::nullopt);
        co_return Outcome{Outcome::Kind::signedIn, {}};
    }
    // The agent moved to another server meanwhile: this attempt's answer no longer applies.
    if (m_server.id() != server.id())
        co_return Outcome{};

    const std::optional<QString> rememberedSlug = remembered ? std::optional<QString>(remembered->slug) : std::nullopt;
    const Quorvel::LoginNextStep step = Quorvel::LoginWorkspaceResolver::nextStep(failure, slug, rememberedSlug);
    if (const auto *choose = std::get_if<Steps::ChooseWorkspace>(&step)) {
        // The credentials are stored before the picker is announced, so a handler that chooses at
        // once finds them. The new id lets a late close of an earlier sheet be told apart.
        m_pendingCredentials = Credentials{email, password, server};
        setPicker(PickerRequest{QUuid::createUuid(), choose->workspaces, rememberedSlug});
        co_return Outcome{Outcome::Kind::needsChoice, {}};
    }
    if (std::holds_alternative<Steps::EnterWorkspaceSlug>(step)) {
        // From now on signIn() sends the field's text. An empty field is filled with the
        // remembered slug, so with "acme" remembered the next attempt can send it unchanged; typed
        // text is kept.
        setNeedsWorkspaceSlug(true);
        if (m_workspaceSlug.isEmpty())
            setWorkspaceSlug(rememberedSlug.value_or(QString()));
        //: Sign-in needs a workspace ID
        //% "This email belongs to more than one workspace. Enter the workspace ID your admin gave you, "
        //% "then click Sign In again."
        co_return Outcome{Outcome::Kind::message, qtTrId("auth.workspaceField.needed")};
    }
    setOffersPasswordSetup(isPasswordLoginUnavailable(failure));
    co_return outcomeOf(failureMessage(failure, slug.has_value()));
}

// The exchange leaves nothing behind, so a second call returns nullopt and one picker request
// cannot start two attempts.
std::optional<LoginWorkspaceFlow::Credentials> LoginWorkspaceFlow::takePendingCredentials()
{
    setPicker(std::nullopt);
    return std::exchange(m_pendingCredentials, std::nullopt);
}

void LoginWorkspaceFlow::dropPickerRequest()
{
    setPicker(std::nullopt);
    m_pendingCredentials.reset();
}

// Uses the server stored with the credentials, not the form's current one, because the choices
// came from there.
QCoro::Task<LoginWorkspaceFlow::Outcome> LoginWorkspaceFlow::chooseWorkspace(WorkspaceChoice choice,
                                                                             Credentials credentials)
{
    setOffersPasswordSetup(false);
    const std::shared_ptr<SignInSession> session = m_session;
    const QPointer<LoginWorkspaceFlow> self(this);
    const auto signedIn = co_await Quorvel::settle(
        self, session->signIn(credentials.email, credentials.password, choice.slug, choice.name, credentials.server));
    if (!signedIn)
        co_return Outcome{};
    const std::exception_ptr failure = signedIn->failure();
    if (!failure) {
        didSignIn(choice);
        co_return Outcome{Outcome::Kind::signedIn, {}};
    }
    // The offer belongs to the form's server, so it is raised only while that is still the server
    // of this attempt.
    if (m_server.id() == credentials.server.id())
        setOffersPasswordSetup(isPasswordLoginUnavailable(failure));
    // The slug was picked, not typed, so false keeps the message from blaming a workspace ID.
    co_return outcomeOf(failureMessage(failure, false));
}

bool LoginWorkspaceFlow::isPasswordLoginUnavailable(const std::exception_ptr &error)
{
    return Quorvel::errorAs<QuorvelError>(error) == QuorvelError(QuorvelError::PasswordLoginUnavailable{});
}

// Cancellation is tested first because it must produce no text. Wrong credentials then get the
// wording that includes the workspace ID only if one was sent; without one they fall through to
// the general message at the end.
std::optional<QString> LoginWorkspaceFlow::failureMessage(const std::exception_ptr &error, bool slugWasSent)
{
    if (Quorvel::isCancellationError(error))
        return std::nullopt;
    if (slugWasSent && Quorvel::errorAs<QuorvelError>(error) == QuorvelError(QuorvelError::InvalidCredentials{})) {
        //: Sign-in failed with a workspace ID filled in. Must not reveal which part is wrong.
        //% "Incorrect email, password, or workspace ID."
        return qtTrId("auth.invalidCredentialsOrWorkspace");
    }
    // An ambiguous address whose workspaces were not offered reads as the server's own refusal.
    if (Quorvel::errorAs<Quorvel::WorkspaceSelectionRequired>(error))
        return userFacingMessage(QuorvelError(QuorvelError::WorkspaceAmbiguous{}));
    return userFacingMessage(error);
}

// The server comes from the session, since the form's may have changed during the attempt.
// `chosen` is set only after a pick, when the slug and name are both known.
void LoginWorkspaceFlow::didSignIn(const std::optional<WorkspaceChoice> &chosen)
{
    m_pendingCredentials.reset();
    const std::optional<QString> slug = m_session->signedInWorkspaceSlug();
    const ServerProfile server = m_session->activeServer().value_or(ServerProfile::product());
    m_memory.remember(slug, chosen, server);
}

void LoginWorkspaceFlow::setPicker(std::optional<PickerRequest> picker)
{
    // Only going from none to none is silent. A new request replacing an old one is always
    // announced, as each has its own id.
    if (!picker && !m_picker)
        return;
    m_picker = std::move(picker);
    emit pickerChanged();
}

void LoginWorkspaceFlow::setNeedsWorkspaceSlug(bool needs)
{
    if (needs == m_needsWorkspaceSlug)
        return;
    m_needsWorkspaceSlug = needs;
    emit needsWorkspaceSlugChanged();
}

void LoginWorkspaceFlow::setOffersPasswordSetup(bool offers)
{
    if (offers == m_offersPasswordSetup)
        return;
    m_offersPasswordSetup = offers;
    emit offersPasswordSetupChanged();
}

// No message, as after a cancellation, gives the default outcome, whose kind is `ignored`.
LoginWorkspaceFlow::Outcome LoginWorkspaceFlow::outcomeOf(std::optional<QString> message)
{
    if (!message)
        return {};
    return {Outcome::Kind::message, *std::move(message)};
}

} // namespace Kestrio

/*
 * Turns the sign-in form's input into attempts and their outcomes back into properties. The
 * e-mail, password, banner and busy flag are held here, while the server, picker request and
 * pending credentials stay in the flow, whose signals are passed on. submit() and
 * selectWorkspace() both raise the busy flag, start a coroutine on the flow and end in finish(),
 * which lowers it again.
 */
#include "SignIn/LoginViewModel.h"

#include "SignIn/FormField.h"

#include "QuorvelKit/Async/Detach.h"
#include "Session/AppSession.h"
#include "Session/ServerLibrary.h"
#include "Session/WorkspaceMemory.h"
#include "SignIn/AppSessionSignIn.h"

#include <QVariantMap>

using Quorvel::ServerProfile;
using Quorvel::WorkspaceChoice;
using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

// The last server remembered while it is still connected (its up-to-date profile), else the product's.
ServerProfile startServer(ServerLibrary &library, const WorkspaceMemory &memory)
{
    const ServerProfile last = memory.store().lastServer();
    return library.contains(last) ? library.currentProfile(last) : ServerProfile::product();
}

} // namespace

LoginViewModel::LoginViewModel(QObject *parent)
    : LoginViewModel(std::make_shared<AppSessionSignIn>(), ServerLibrary::shared(), WorkspaceMemory::shared(), parent)
{
}

// Members initialise in declaration order, and this list depends on it: the cast must read signIn
// before it is moved into the flow, and the server picker needs the flow to exist. The cast gives
// null for any other kind of SignInSession, which turns setSession() into a no-op.
LoginViewModel::LoginViewModel(std::shared_ptr<SignInSession> signIn, ServerLibrary &library, WorkspaceMemory &memory,
                               QObject *parent)
    : QObject(parent), m_sessionAdapter(std::dynamic_pointer_cast<AppSessionSignIn>(signIn)), m_library(library),
      m_memory(memory), m_flow(new LoginWorkspaceFlow(startServer(library, memory), std::move(signIn), &memory, this)),
      m_serverPicker(new ServerPickerViewModel(*m_flow, library, this))
{
    // A banner about the previous server is cleared before the change is announced. A refreshed
    // profile of the same server clears it too, since the flow emits the same signal.
    connect(m_flow, &LoginWorkspaceFlow::serverChanged, this, [this] {
        setErrorMessage({});
        emit serverChanged();
    });
    connect(m_flow, &LoginWorkspaceFlow::needsWorkspaceSlugChanged, this, &LoginViewModel::needsWorkspaceSlugChanged);
    connect(m_flow, &LoginWorkspaceFlow::workspaceSlugChanged, this, &LoginViewModel::workspaceSlugChanged);
    connect(m_flow, &LoginWorkspaceFlow::offersPasswordSetupChanged, this, &LoginViewModel::offersPasswordSetupChanged);
    connect(m_flow, &LoginWorkspaceFlow::pickerChanged, this, &LoginViewModel::pickerChanged);
    connect(&library, &ServerLibrary::serversChanged, this, &LoginViewModel::fallBackWhenDomainRemoved);
}

LoginViewModel::~LoginViewModel() = default;

AppSession *LoginViewModel::session() const
{
    return m_appSession;
}

void LoginViewModel::setSession(AppSession *session)
{
    if (!m_sessionAdapter || session == m_appSession)
        return;
    m_appSession = session;
    m_sessionAdapter->setSession(session);
    emit sessionChanged();
}

void LoginViewModel::setEmail(const QString &email)
{
    // With a password set, going from "" to "a" emits emailChanged and canSubmitChanged; going on
    // to "ab" emits only emailChanged.
    setFormField(*this, m_email, email, &LoginViewModel::emailChanged);
}

void LoginViewModel::setPassword(const QString &password)
{
    setFormField(*this, m_password, password, &LoginViewModel::passwordChanged);
}

bool LoginViewModel::canSubmit() const
{
    // Only spaces and tabs make an e-mail blank here; the session trims it fully.
    const bool hasEmail = std::any_of(m_email.cbegin(), m_email.cend(),
                                      [](QChar character) { return character != u' ' && character != u'\t'; });
    return !m_isSubmitting && hasEmail && !m_password.isEmpty();
}

QString LoginViewModel::pickerId() const
{
    const auto &picker = m_flow->picker();
    return picker ? picker->id.toString(QUuid::WithoutBraces) : QString();
}

QVariantList LoginViewModel::pickerRows() const
{
    const auto &picker = m_flow->picker();
    return picker ? pickerRows(*picker) : QVariantList();
}

QVariantList LoginViewModel::pickerRows(const LoginWorkspaceFlow::PickerRequest &request)
{
    QVariantList rows;
    for (const WorkspaceChoice &choice : request.choices) {
        // The remembered slug is compared without case, so "Acme" tags the choice "acme"; with
        // nothing remembered, no row is tagged.
        const bool isLastUsed
            = request.lastUsedSlug && choice.slug.compare(*request.lastUsedSlug, Qt::CaseInsensitive) == 0;
        rows.append(QVariantMap{{u"slug"_s, choice.slug},
                                {u"name"_s, choice.name},
                                {u"showsSlug"_s, choice.slug != choice.name},
                                {u"isLastUsed"_s, isLastUsed}});
    }
    return rows;
}

QVariant LoginViewModel::server() const
{
    return QVariant::fromValue(m_flow->server());
}

void LoginViewModel::submit()
{
    if (!canSubmit())
        return;
    setErrorMessage({});
    // The flag goes up before the coroutine starts. An attempt that ended without suspending would
    // otherwise run finish() first and leave the form busy.
    setSubmitting(true);
    Quorvel::detach(this, [this] { return runSignIn(); });
}

void LoginViewModel::selectWorkspace(const QString &slug)
{
    const auto &picker = m_flow->picker();
    if (!picker)
        return;
    // The match is exact, unlike the last-used tag. An unknown slug returns before anything is
    // taken, so the picker and its credentials stay.
    const auto chosen = std::find_if(picker->choices.cbegin(), picker->choices.cend(),
                                     [&](const WorkspaceChoice &choice) { return choice.slug == slug; });
    if (chosen == picker->choices.cend())
        return;
    // A copy: taking the credentials clears the picker request that holds the choice.
    WorkspaceChoice choice = *chosen;
    // Taking the credentials also empties pickerId(), so when the sheet then reports its closing
    // under the old id, pickerClosed() ignores it.
    std::optional<LoginWorkspaceFlow::Credentials> credentials = m_flow->takePendingCredentials();
    if (!credentials)
        return;
    setErrorMessage({});
    setSubmitting(true);
    // runChoice() takes both arguments by value, so the coroutine owns its copies and does not
    // need the lambda's captures after it suspends.
    Quorvel::detach(this, [this, choice = std::move(choice), credentials = *std::move(credentials)] {
        return runChoice(choice, credentials);
    });
}

void LoginViewModel::pickerClosed(const QString &pickerId)
{
    // A sheet that closes late must not take a newer request with it.
    if (pickerId == this->pickerId())
        m_flow->dropPickerRequest();
}

bool LoginViewModel::takeEmailPrefill()
{
    // Checked before the take, so a field with text in it does not use up the prefill.
    if (!m_email.isEmpty())
        return false;
    const std::optional<QString> prefill = m_memory.takeLoginEmailPrefill();
    if (!prefill)
        return false;
    setEmail(*prefill);
    return true;
}

void LoginViewModel::prepare(const QString &email, const QVariant &server)
{
    if (m_email.isEmpty())
        setEmail(email);
    // A variant that cannot become a ServerProfile leaves the server as it is.
    if (server.canConvert<ServerProfile>())
        m_flow->setServer(server.value<ServerProfile>());
}

QCoro::Task<> LoginViewModel::runSignIn()
{
    // The model can be destroyed while the attempt runs, so it is touched after the await only if
    // the pointer is still set. The fields go to the flow by value; later typing does not alter
    // the attempt.
    const QPointer<LoginViewModel> self(this);
    const LoginWorkspaceFlow::Outcome outcome = co_await m_flow->signIn(m_email, m_password);
    if (self)
        finish(outcome);
}

QCoro::Task<> LoginViewModel::runChoice(WorkspaceChoice choice, LoginWorkspaceFlow::Credentials credentials)
{
    const QPointer<LoginViewModel> self(this);
    const LoginWorkspaceFlow::Outcome outcome
        = co_await m_flow->chooseWorkspace(std::move(choice), std::move(credentials));
    if (self)
        finish(outcome);
}

// Both kinds of attempt end here. Any outcome other than a message clears the banner, including a
// picker request and an ignored attempt. The busy flag falls before signedIn() is emitted, so its
// handlers see an idle form with an empty password.
void LoginViewModel::finish(const LoginWorkspaceFlow::Outcome &outcome)
{
    setErrorMessage(outcome.kind == LoginWorkspaceFlow::Outcome::Kind::message ? outcome.message : QString());
    setSubmitting(false);
    // Only a real sign-in counts: a cancelled or dropped attempt leaves the form as it is.
    if (outcome.kind == LoginWorkspaceFlow::Outcome::Kind::signedIn) {
        setPassword({});
        emit signedIn();
    }
}

void LoginViewModel::setSubmitting(bool submitting)
{
    // Goes through setFormField() because canSubmit() depends on the flag: with both fields
    // filled, raising it also announces that the form can no longer be sent.
    setFormField(*this, m_isSubmitting, submitting, &LoginViewModel::isSubmittingChanged);
}

void LoginViewModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

// Runs on every change of the library. Moving to the product's server resets the flow if its id
// differs, which drops an open picker and its credentials.
void LoginViewModel::fallBackWhenDomainRemoved()
{
    if (!m_library.contains(m_flow->server()))
        m_flow->setServer(ServerProfile::product());
}

} // namespace Kestrio

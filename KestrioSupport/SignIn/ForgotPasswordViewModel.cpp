#include "SignIn/ForgotPasswordViewModel.h"

#include "SignIn/FormField.h"

#include "Controls/AppLinks.h"
#include "Controls/LanguageChange.h"
#include "QuorvelKit/Accounts/PasswordResetAPI.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/ErrorAs.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Localization/AppWebLinks.h"
#include "QuorvelKit/Models/CharacterCount.h"
#include "Session/ServerLibrary.h"
#include "Session/UserFacingMessage.h"
#include "SignIn/SignInNetwork.h"

#include <QPointer>

using Quorvel::PasswordResetError;
using Quorvel::QuorvelError;
using Quorvel::ServerProfile;
using namespace std::chrono_literals;

namespace Kestrio {

ForgotPasswordViewModel::ForgotPasswordViewModel(QObject *parent)
    : ForgotPasswordViewModel(SignInNetwork::transport(60s), SignInNetwork::transport(8s), ServerLibrary::shared(),
                              parent)
{
}

ForgotPasswordViewModel::ForgotPasswordViewModel(std::shared_ptr<Quorvel::HTTPTransport> resetTransport,
                                                 std::shared_ptr<Quorvel::HTTPTransport> probeTransport,
                                                 ServerLibrary &library, QObject *parent)
    : QObject(parent), m_resetTransport(std::move(resetTransport)), m_probeTransport(std::move(probeTransport)),
      m_library(library), m_contactURL(AppLinks::contactSupport())
{
    connect(&library, &ServerLibrary::serversChanged, this, &ForgotPasswordViewModel::serverChanged);
    // The confirmation and the caption are made when they are read.
    LanguageChange::notify(this, &ForgotPasswordViewModel::phaseChanged, &ForgotPasswordViewModel::serverChanged);
}

ForgotPasswordViewModel::~ForgotPasswordViewModel()
{
    m_contactProbe.request_stop();
}

QVariant ForgotPasswordViewModel::server() const
{
    return QVariant::fromValue(m_server);
}

void ForgotPasswordViewModel::start(const QString &email, const QVariant &server)
{
    ++m_presentation;
    setSubmitting(false);
    setErrorMessage({});
    if (m_sentEmail) {
        m_sentEmail.reset();
        emit phaseChanged();
    }
    setEmail(email);
    setServerProfile(server.canConvert<ServerProfile>() ? server.value<ServerProfile>() : ServerProfile::product());
}

void ForgotPasswordViewModel::setServerProfile(const ServerProfile &server)
{
    m_server = server;
    emit serverChanged();
    // The probe of the previous server no longer matters; until the new one answers, the product's
    // page is shown.
    m_contactProbe.request_stop();
    m_contactProbe = std::stop_source();
    if (m_contactURL != AppLinks::contactSupport()) {
        m_contactURL = AppLinks::contactSupport();
        emit contactURLChanged();
    }
    Quorvel::detach(this, [this, stop = m_contactProbe.get_token()] { return refreshContactURL(stop); });
}

void ForgotPasswordViewModel::setEmail(const QString &email)
{
    setFormField(*this, m_email, email, &ForgotPasswordViewModel::emailChanged);
}

bool ForgotPasswordViewModel::canSubmit() const
{
    const QString trimmed = m_email.trimmed();
    return !m_isSubmitting && trimmed.contains(u'@') && Quorvel::characterCount(trimmed) > 2;
}

QString ForgotPasswordViewModel::confirmationText() const
{
    return m_sentEmail ? confirmationText(*m_sentEmail) : QString();
}

QString ForgotPasswordViewModel::serverCaption() const
{
    if (m_server.isKestrio())
        return {};
    return ServerTexts::domainCaptionText(m_library.displayNameWithHost(m_server));
}

void ForgotPasswordViewModel::submit()
{
    setErrorMessage({});
    setSubmitting(true);
    Quorvel::detach(this, [this, email = m_email.trimmed(), presentation = m_presentation] {
        return sendRequest(email, presentation);
    });
}

void ForgotPasswordViewModel::useDifferentEmail()
{
    setErrorMessage({});
    if (m_sentEmail) {
        m_sentEmail.reset();
        emit phaseChanged();
    }
}

QCoro::Task<> ForgotPasswordViewModel::sendRequest(QString email, quint64 presentation)
{
    const QPointer<ForgotPasswordViewModel> self(this);
    const Quorvel::PasswordResetAPI api(m_resetTransport, m_server.apiBaseURL());
    const auto requested = co_await Quorvel::settle(self, api.requestReset(email));
    if (!requested || presentation != m_presentation)
        co_return;
    if (const std::exception_ptr failure = requested->failure(); !failure) {
        m_sentEmail = email;
        emit phaseChanged();
    } else if (!Quorvel::isCancellationError(failure)) {
        setErrorMessage(errorMessage(failure));
    }
    setSubmitting(false);
}

QCoro::Task<> ForgotPasswordViewModel::refreshContactURL(std::stop_token stop)
{
    const QPointer<ForgotPasswordViewModel> self(this);
    const QUrl url = co_await resolveContactURL(m_server, m_probeTransport, stop);
    if (!self || stop.stop_requested() || url == m_contactURL)
        co_return;
    m_contactURL = url;
    emit contactURLChanged();
}

QCoro::Task<QUrl> ForgotPasswordViewModel::resolveContactURL(ServerProfile server,
                                                             std::shared_ptr<Quorvel::HTTPTransport> transport,
                                                             std::stop_token stop)
{
    const QUrl candidate = Quorvel::AppWebLinks::contactURL(server);
    const QUrl fallback = AppLinks::contactSupport();
    if (candidate == fallback)
        co_return candidate;
    // A server's page reached without TLS could be anyone's: the agent is sent there only over https.
    if (candidate.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        co_return fallback;
    // Any failure, the time-out and a cancellation included, leaves the product's page.
    int status = 0;
    try {
        const Quorvel::HTTPRequest probe{QStringLiteral("HEAD"), candidate, {}, std::nullopt};
        status = (co_await transport->send(probe, stop)).statusCode;
    } catch (...) {
        status = 0;
    }
    if (status == 200)
        co_return candidate;
    co_return fallback;
}

void ForgotPasswordViewModel::setSubmitting(bool submitting)
{
    if (submitting == m_isSubmitting)
        return;
    m_isSubmitting = submitting;
    emit canSubmitChanged();
}

void ForgotPasswordViewModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

QString ForgotPasswordViewModel::confirmationText(const QString &email)
{
    //: Shown after requesting a reset. MUST stay conditional so it never reveals whether the account exists.
    //: %1 = email entered
    //% "If an account exists for %1, we’ve sent a password reset link to that address."
    return qtTrId("passwordReset.confirmation").arg(email.trimmed());
}

QString ForgotPasswordViewModel::rateLimitText(std::optional<double> retryAfter)
{
    const std::optional<qint64> wait = wholeSecondsToWait(retryAfter);
    if (!wait) {
        //: Password reset rate limited, wait time unknown
        //% "Too many requests. Please wait a moment and try again."
        return qtTrId("passwordReset.rateLimited");
    }
    const qint64 minutes = (*wait + 59) / 60;
    if (minutes <= 1) {
        //: Password reset rate limited for about a minute
        //% "Too many requests. Please try again in about a minute."
        return qtTrId("passwordReset.rateLimitedMinute");
    }
    //: Password reset rate limited. %1 = minutes (always 2 or more)
    //% "Too many requests. Please try again in about %1 minutes."
    return qtTrId("passwordReset.rateLimitedMinutes").arg(minutes);
}

QString ForgotPasswordViewModel::errorMessage(const std::exception_ptr &error)
{
    if (const auto reset = Quorvel::errorAs<PasswordResetError>(error)) {
        if (const auto *weak = reset->as<PasswordResetError::WeakPassword>())
            return weak->message.value_or(genericErrorText());
        if (const auto *limited = reset->as<PasswordResetError::RateLimited>())
            return rateLimitText(limited->retryAfter);
        if (const auto *other = reset->as<PasswordResetError::Other>())
            return userFacingMessage(other->error);
        //: Reset link invalid, expired or used
        //% "This reset link is no longer valid. Request a new one."
        return qtTrId("passwordReset.invalidToken");
    }
    if (const auto quorvel = Quorvel::errorAs<QuorvelError>(error))
        return userFacingMessage(*quorvel);
    return genericErrorText();
}

} // namespace Kestrio

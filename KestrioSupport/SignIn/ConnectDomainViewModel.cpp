#include "SignIn/ConnectDomainViewModel.h"

#include "Controls/LanguageChange.h"

#include "SignIn/FormField.h"

#include "QuorvelKit/Accounts/ServerDiscovery.h"
#include "QuorvelKit/Accounts/ServerImportLink.h"
#include "QuorvelKit/Accounts/ServerName.h"
#include "QuorvelKit/Async/Detach.h"
#include "Session/ServerLibrary.h"
#include "SignIn/SignInNetwork.h"

#include <QPointer>
#include <QTimer>

#include <stop_token>

using Quorvel::ServerAddressError;
using Quorvel::ServerAddressInput;
using Quorvel::ServerDiscovery;
using namespace std::chrono_literals;

namespace Kestrio {

namespace {

// A probe may take this long in all; each request also fails after 10 s without traffic.
constexpr auto probeDeadline = 20s;

QString failureText(ServerDiscovery::Failure failure)
{
    switch (failure) {
    case ServerDiscovery::Failure::isDefaultServer:
        //: The typed address is the built-in domain. The quoted text must match auth.server.defaultOption
        //: (the built-in entry of the Domain menu) exactly.
        //% "That’s the default domain. Choose “Kestrio (Default)” instead."
        return qtTrId("auth.server.error.default");
    case ServerDiscovery::Failure::unreachable:
        //: The domain did not answer
        //% "Couldn’t connect to this domain. Check it and your internet connection, then try again."
        return qtTrId("auth.server.error.unreachable");
    case ServerDiscovery::Failure::passwordLoginDisabled:
        //: The domain refuses password sign-in in the app
        //% "This domain doesn’t allow signing in to the app with an email and password."
        return qtTrId("auth.server.error.passwordLoginDisabled");
    }
    return {};
}

} // namespace

ConnectDomainViewModel::ConnectDomainViewModel(QObject *parent)
    : ConnectDomainViewModel(SignInNetwork::transport(10s), ServerLibrary::shared(), parent)
{
}

ConnectDomainViewModel::ConnectDomainViewModel(std::shared_ptr<Quorvel::HTTPTransport> probeTransport,
                                               ServerLibrary &library, QObject *parent)
    : QObject(parent), m_probeTransport(std::move(probeTransport)), m_library(library)
{
    m_probeDeadline.setSingleShot(true);
    m_probeDeadline.setInterval(probeDeadline);
    connect(&m_probeDeadline, &QTimer::timeout, this, [this] { m_probeStop.request_stop(); });
    // The question names the link's domain.
    connect(this, &ConnectDomainViewModel::linkChanged, this, &ConnectDomainViewModel::linkQuestionChanged);
    LanguageChange::notify(this, &ConnectDomainViewModel::linkQuestionChanged);
}

void ConnectDomainViewModel::start(const QString &linkHost, const QString &linkName)
{
    // A newer link replaces the domain being checked.
    ++m_probeGeneration;
    m_probeStop.request_stop();
    setChecking(false);
    m_linkHost = linkHost;
    m_linkName = linkName;
    emit linkChanged();
    m_didPrefill = false;
    setAddress({});
    setName({});
}

QString ConnectDomainViewModel::linkQuestion() const
{
    if (m_linkHost.isEmpty())
        return {};
    return m_linkName.isEmpty() ? ServerTexts::domainLinkConfirmText(m_linkHost)
                                : ServerTexts::domainLinkConfirmNamedText(m_linkName, m_linkHost);
}

void ConnectDomainViewModel::setAddress(const QString &address)
{
    QString absorbed = address;
    std::optional<QString> suggestedName;
    // A pasted add-server link leaves only its host in the field.
    if (address.toLower().startsWith(Quorvel::ServerImportLink::scheme.toString() + u':')) {
        const auto parsed = ServerAddressInput::parse(address);
        if (const auto *input = std::get_if<ServerAddressInput>(&parsed)) {
            absorbed = input->host;
            suggestedName = input->suggestedName;
        }
    }
    setFormField(*this, m_address, absorbed, &ConnectDomainViewModel::addressChanged);
    if (suggestedName && m_name.trimmed().isEmpty())
        setName(*suggestedName);
    setErrorMessage({});
}

void ConnectDomainViewModel::setName(const QString &name)
{
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
    setErrorMessage({});
}

bool ConnectDomainViewModel::canSubmit() const
{
    return !m_isChecking && !m_address.trimmed().isEmpty();
}

bool ConnectDomainViewModel::applyPrefill()
{
    if (m_didPrefill)
        return false;
    m_didPrefill = true;
    if (m_linkHost.isEmpty())
        return true;
    setAddress(m_linkHost);
    setName(m_linkName);
    return false;
}

void ConnectDomainViewModel::submit()
{
    setErrorMessage({});
    const auto parsed = ServerAddressInput::parse(m_address);
    if (const auto *error = std::get_if<ServerAddressError>(&parsed)) {
        setErrorMessage(ServerTexts::serverAddressErrorMessage(*error));
        return;
    }
    const auto &input = std::get<ServerAddressInput>(parsed);
    if (Quorvel::looksLikeProductServer(m_name.trimmed())) {
        //: The domain's name reads as the product's own domain. Keep the product name "Kestrio" untranslated.
        //% "This name can’t include “Kestrio”. Choose a different name, or leave it empty to use the domain."
        setErrorMessage(qtTrId("auth.server.error.reservedName"));
        emit nameFocusRequested();
        return;
    }
    const QString displayName = Quorvel::sanitizedServerName(m_name).value_or(input.suggestedName.value_or(input.host));
    setChecking(true);
    m_probeStop = std::stop_source();
    Quorvel::detach(this,
                    [this, probe = ServerAddressInput{input.host, displayName}, generation = ++m_probeGeneration,
                     stop = m_probeStop] { return probeAndConnect(probe, generation, stop); });
}

void ConnectDomainViewModel::submitIfReady()
{
    if (canSubmit())
        submit();
}

QCoro::Task<> ConnectDomainViewModel::probeAndConnect(ServerAddressInput input, quint64 generation,
                                                      std::stop_source stop)
{
    const QPointer<ConnectDomainViewModel> self(this);
    m_probeDeadline.start();
    const ServerDiscovery discovery(m_probeTransport);
    const ServerDiscovery::Result result = co_await discovery.discover(std::move(input), stop.get_token());
    if (!self || generation != m_probeGeneration)
        co_return;
    setChecking(false);
    if (const auto *failure = std::get_if<ServerDiscovery::Failure>(&result)) {
        setErrorMessage(failureText(*failure));
        co_return;
    }
    const Quorvel::ServerProfile stored = m_library.connect(std::get<Quorvel::ServerProfile>(result));
    emit connected(stored.id());
    emit closeRequested();
}

void ConnectDomainViewModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

void ConnectDomainViewModel::setChecking(bool checking)
{
    if (checking == m_isChecking)
        return;
    m_isChecking = checking;
    emit isCheckingChanged();
    emit canSubmitChanged();
}

} // namespace Kestrio

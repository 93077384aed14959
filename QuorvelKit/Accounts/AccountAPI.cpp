/*
 * Sends the three account deletion requests and turns each answer into a value or an
 * AccountDeletionError. Each public call builds a request, hands it to `send` and decodes the body
 * it gets back. `send` looks up the account, checks the base address, fetches the token, lets
 * `perform` put the request on the wire, and resends at most once after a 401. `wrapped` guards
 * the steps below the server's answer, while `deletionReason` and `errorOf` judge the answer
 * itself.
 */
#include "QuorvelKit/Accounts/AccountAPI.h"

#include "QuorvelKit/Networking/APIErrorEnvelope.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/ForeignServerError.h"
#include "QuorvelKit/Networking/OrderedJSONWriter.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <QHash>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

const auto challengePath = u"api/v1/auth/account/deletion-challenge"_s;
const auto planPath = u"api/v1/auth/account/deletion-plan"_s;
const auto accountPath = u"api/v1/auth/account"_s;

AccountDeletionError other(QuorvelError error)
{
    return AccountDeletionError(AccountDeletionError::Other{std::move(error)});
}

//! The failures of the steps below the server's answer (the account, the token, the transport, the
//! refresh) as this API's error; anything that is no QuorvelError passes through unchanged.
template<typename T>
QCoro::Task<T> wrapped(QCoro::Task<T> task)
{
    std::optional<T> value;
    try {
        value.emplace(co_await std::move(task));
    } catch (const QuorvelError &error) {
        throw other(error);
    }
    co_return std::move(*value);
}

// A body that does not decode becomes `other` with a decoding error whose text names the method
// and path; they play no part in the decoding.
template<typename T>
T decodeAnswer(const QByteArray &body, const QString &method, const QString &path)
{
    try {
        return QuorvelJSON::decode<T>(body);
    } catch (const DecodingError &error) {
        throw other(QuorvelError(
            QuorvelError::Decoding{u"解析 "_s + method + u' ' + path + u" 的响应失败: "_s + error.description()}));
    }
}

} // namespace

// A password proof fills `password` and any other kind fills `code`, so exactly one of the two is
// set. Handing over to "u2" with a password gives `password` and `newOwnerId`; without an owner
// action neither workspace key is set. The last branch takes whatever is not a transfer, so a
// further kind of action needs a branch of its own or it is sent as deleting the workspace.
AccountAPI::Payload AccountAPI::Payload::of(const AccountDeletionConfirmation &confirmation,
                                            const std::optional<AccountDeletionOwnerAction> &ownerAction)
{
    Payload payload;
    if (confirmation.kind == AccountDeletionConfirmation::Kind::password)
        payload.password = confirmation.value;
    else
        payload.code = confirmation.value;
    if (ownerAction) {
        if (const auto *transfer = std::get_if<AccountDeletionOwnerAction::TransferOwnership>(&ownerAction->value))
            payload.newOwnerId = transfer->to;
        else
            payload.deleteWorkspace = true;
    }
    return payload;
}

QByteArray AccountAPI::Payload::toJson() const
{
    return OrderedJSONWriter()
        .set(u"password", password)
        .set(u"code", code)
        .set(u"newOwnerId", newOwnerId)
        .set(u"deleteWorkspace", deleteWorkspace)
        .toJson();
}

AccountAPI::AccountAPI(std::shared_ptr<HTTPTransport> transport, std::shared_ptr<AuthManagerSource> authSource,
                       std::optional<QUrl> baseURL)
    : m_transport(std::move(transport)), m_authSource(std::move(authSource)), m_baseURL(std::move(baseURL))
{
}

QCoro::Task<AccountDeletionChallenge> AccountAPI::requestDeletionChallenge(std::stop_token stop) const
{
    // Named requests: g++ 12 frees a braced temporary passed to a coroutine inside co_await while
    // the callee still holds it.
    Request request{u"POST"_s, challengePath, OrderedJSONWriter().set(u"supportsOwnerDeletion", true).toJson()};
    // `send` takes its own copy of this object, so the code after the wait no longer reads any
    // member.
    const QByteArray answer = co_await send(*this, std::move(request), std::move(stop));
    co_return decodeAnswer<AccountDeletionChallenge>(answer, u"POST"_s, challengePath);
}

QCoro::Task<AccountDeletionPlan> AccountAPI::fetchDeletionPlan(std::stop_token stop) const
{
    Request request{u"GET"_s, planPath, std::nullopt};
    const QByteArray answer = co_await send(*this, std::move(request), std::move(stop));
    co_return decodeAnswer<AccountDeletionPlan>(answer, u"GET"_s, planPath);
}

QCoro::Task<AccountDeletionReceipt> AccountAPI::deleteAccount(AccountDeletionConfirmation confirmation,
                                                              std::optional<AccountDeletionOwnerAction> ownerAction,
                                                              std::stop_token stop) const
{
    // The body holds the password or the code: made here and handed straight to the request.
    Request request{u"DELETE"_s, accountPath, Payload::of(confirmation, ownerAction).toJson()};
    const QByteArray answer = co_await send(*this, std::move(request), std::move(stop));
    // A receipt that does not decode throws after a 2xx answer, so that error does not mean the
    // server refused the deletion.
    co_return decodeAnswer<AccountDeletionReceipt>(answer, u"DELETE"_s, accountPath);
}

namespace {

//! The twelve reasons the server gives for refusing a deletion, each with its case.
const QHash<QString, AccountDeletionError::Case> &reasonCases()
{
    using E = AccountDeletionError;
    // Built once on first use and shared by later calls; `other` has no entry, being the case for
    // answers whose reason is not found here.
    static const QHash<QString, E::Case> cases{
        {u"too_many_attempts"_s, E::TooManyAttempts{}},
        {u"code_cooldown"_s, E::CodeCooldown{}},
        {u"owner_must_transfer"_s, E::OwnerMustTransfer{}},
        {u"owner_has_active_billing"_s, E::OwnerHasActiveBilling{}},
        {u"owner_no_successor"_s, E::OwnerNoSuccessor{}},
        {u"owner_successor_invalid"_s, E::OwnerSuccessorInvalid{}},
        {u"platform_admin_forbidden"_s, E::PlatformAdminForbidden{}},
        {u"impersonation_forbidden"_s, E::ImpersonationForbidden{}},
        {u"account_banned"_s, E::AccountBanned{}},
        {u"already_deleted"_s, E::AlreadyDeleted{}},
        {u"confirmation_required"_s, E::ConfirmationRequired{}},
        {u"confirmation_failed"_s, E::ConfirmationFailed{}},
    };
    return cases;
}

} // namespace

std::optional<QString> AccountAPI::deletionReason(const HTTPResponse &response)
{
    // An unknown reason counts as none, so `send` treats a 401 that carries one like an expired
    // token.
    std::optional<QString> reason = APIErrorEnvelope::reasonOf(response.body);
    if (reason && reasonCases().contains(*reason))
        return reason;
    return std::nullopt;
}

AccountDeletionError AccountAPI::errorOf(const HTTPResponse &response)
{
    using E = AccountDeletionError;
    const std::optional<QString> reason = deletionReason(response);
    if (!reason)
        return other(QuorvelError::fromResponse(response));
    // The lookup returns a copy, so setting `retryAfter` below leaves the shared table alone.
    // `deletionReason` has already checked the key; a missing one would give a default value,
    // which is TooManyAttempts.
    E::Case value = reasonCases().value(*reason);
    // The two rate limits say how long to wait; the status plays no part in any case.
    if (auto *attempts = std::get_if<E::TooManyAttempts>(&value))
        attempts->retryAfter = response.retryAfter();
    else if (auto *cooldown = std::get_if<E::CodeCooldown>(&value))
        cooldown->retryAfter = response.retryAfter();
    return E(std::move(value));
}

// Takes its arguments by value because a coroutine can outlive its caller's variables; the copied
// members keep the transport and the account source alive across each wait.
QCoro::Task<QByteArray> AccountAPI::send(AccountAPI api, Request request, std::stop_token stop)
{
    const std::shared_ptr<AuthManager> manager = co_await wrapped(api.m_authSource->authManager());
    const ServerProfile server = manager->server();
    const QUrl base = api.m_baseURL.value_or(server.apiBaseURL());
    // The same rule as every other request: the token goes to the account's own https server only.
    const bool sameBase = base == server.apiBaseURL() && base.scheme().toLower() == u"https";
    // Comes before the token is asked for, so a refused base address leads to neither a token
    // lookup nor a request.
    if (!server.owns(base) && !sameBase)
        throw other(foreignServerError(base, server));

    const QString token = co_await wrapped(manager->accessToken());
    QCoro::Task<HTTPResponse> sending = perform(api.m_transport, request, base, token, stop);
    HTTPResponse response = co_await wrapped(std::move(sending));
    // Only a 401 without a known reason leads to a refresh. One that says "confirmation_failed"
    // skips this block and leaves through `errorOf`, since a new token would not alter the
    // verdict. `perform` gets a copy of the request, so the same body can go out again.
    if (response.statusCode == 401 && !deletionReason(response)) {
        const QString renewed = co_await wrapped(manager->refreshAfterUnauthorized(token));
        QCoro::Task<HTTPResponse> resending = perform(api.m_transport, request, base, renewed, stop);
        response = co_await wrapped(std::move(resending));
        // A second 401 without a known reason is reported as an expired session instead of
        // starting another round; other answers go on to the check below.
        if (response.statusCode == 401 && !deletionReason(response))
            throw other(QuorvelError(QuorvelError::SessionExpired{}));
    }
    if (!response.isSuccess())
        throw errorOf(response);
    co_return std::move(response.body);
}

QCoro::Task<HTTPResponse> AccountAPI::perform(std::shared_ptr<HTTPTransport> transport, Request request, QUrl base,
                                              QString token, std::stop_token stop)
{
    HTTPHeaders headers{{u"Authorization"_s, u"Bearer "_s + token}, {u"Accept"_s, u"application/json"_s}};
    // The plan request has no body and so declares no content type.
    if (request.body)
        headers.insert(u"Content-Type"_s, u"application/json"_s);
    HTTPRequest sent{.method = request.method,
                     .url = URLPath::appending(base, request.path),
                     .headers = headers,
                     .body = request.body};
    co_return co_await transport->send(std::move(sent), std::move(stop));
}

} // namespace Quorvel

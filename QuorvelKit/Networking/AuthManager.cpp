#include "QuorvelKit/Networking/AuthManager.h"

#include "QuorvelKit/Networking/AgentLoginRequest.h"
#include "QuorvelKit/Networking/ForeignServerError.h"
#include "QuorvelKit/Networking/FormEncoding.h"
#include "QuorvelKit/Networking/LoginWorkspaceResolver.h"
#include "QuorvelKit/Networking/OAuthTokenResponse.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/URLPath.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Lifetimes beyond this are clamped before any date arithmetic, which would overflow on the
// extreme values a 64-bit field can carry.
constexpr qint64 longestLifetime = 100LL * 366 * 86400; // seconds

QuorvelError sessionExpired()
{
    return QuorvelError(QuorvelError::SessionExpired{});
}

template<typename T>
T decodeAnswer(const QByteArray &body, const QString &failurePrefix)
{
    try {
        return QuorvelJSON::decode<T>(body);
    } catch (const DecodingError &error) {
        throw QuorvelError(QuorvelError::Decoding{failurePrefix + error.description()});
    }
}

// Requests and addresses handed to a coroutine inside co_await are always named variables: g++ 12
// frees such a temporary while the callee still holds it.
HTTPRequest formRequest(const QUrl &url, const QMap<QString, QString> &fields)
{
    return {.method = u"POST"_s,
            .url = url,
            .headers
            = {{u"Content-Type"_s, u"application/x-www-form-urlencoded"_s}, {u"Accept"_s, u"application/json"_s}},
            .body = formEncode(fields)};
}

// A 4xx from the token endpoint means the refresh token is no good; a time-out (408) and a rate
// limit (429) say nothing about the token and keep the session.
bool refusesRefreshToken(int status)
{
    return status >= 400 && status <= 499 && status != 408 && status != 429;
}

} // namespace

std::shared_ptr<AuthManager> AuthManager::create(std::shared_ptr<HTTPTransport> transport,
                                                 std::shared_ptr<TokenStore> store, ServerProfile server, Clock now)
{
    return std::make_shared<AuthManager>(Key(), std::move(transport), std::move(store), std::move(server),
                                         std::move(now));
}

std::shared_ptr<AuthManager> AuthManager::create(std::shared_ptr<HTTPTransport> transport,
                                                 std::shared_ptr<TokenStore> store, const QUrl &baseURL, Clock now)
{
    return create(std::move(transport), std::move(store), ServerProfile::forAPIBaseURL(baseURL), std::move(now));
}

AuthManager::AuthManager(Key, std::shared_ptr<HTTPTransport> transport, std::shared_ptr<TokenStore> store,
                         ServerProfile server, Clock now)
    : m_server(std::move(server)), m_transport(std::move(transport)), m_store(std::move(store)),
      m_now(now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); }),
      m_loginURL(URLPath::appending(m_server.apiBaseURL(), u"api/v1/auth/agent-login"))
{
}

QCoro::Task<AgentLoginResponse> AuthManager::login(QString email, QString password, std::optional<QString> tenantSlug,
                                                   DeviceInfo device)
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    if (!m_server.owns(m_loginURL))
        throw foreignServerError(m_loginURL, m_server);
    const AgentLoginRequest request{.email = std::move(email),
                                    .password = std::move(password),
                                    .tenantSlug = std::move(tenantSlug),
                                    .device = std::move(device)};
    HTTPRequest post{.method = u"POST"_s, .url = m_loginURL, .headers = {}, .body = QuorvelJSON::encode(request)};
    post.headers.insert(u"Content-Type"_s, u"application/json"_s);
    post.headers.insert(u"Accept"_s, u"application/json"_s);
    const HTTPResponse response = co_await m_transport->send(std::move(post));
    if (!response.isSuccess())
        std::visit([](const auto &refusal) { throw refusal; }, LoginWorkspaceResolver::selectionRequired(response));

    AgentLoginResponse answer = decodeAnswer<AgentLoginResponse>(response.body, u"登录响应解析失败: "_s);
    m_refreshConfiguration = answer.refresh;
    m_currentUser = answer.user;
    const TokenPair pair{.accessToken = answer.accessToken,
                         .refreshToken = answer.refreshToken,
                         .accessTokenExpiresAt = expiryAfter(answer.expiresIn),
                         .refreshEndpoint = resolveEndpoint(answer.refresh.endpoint)};
    // A refresh of the earlier session must not overwrite the new pair.
    endSession();
    std::exception_ptr saveFailure;
    try {
        co_await m_store->save(pair);
    } catch (...) {
        saveFailure = std::current_exception();
    }
    if (saveFailure) {
        // The server must not keep a session that nobody here can end.
        QUrl revocation = revokeEndpoint(pair);
        co_await revokeRefreshToken(pair.refreshToken, std::move(revocation));
        std::rethrow_exception(saveFailure);
    }
    co_return answer;
}

QCoro::Task<QString> AuthManager::accessToken()
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    const std::optional<TokenPair> stored = co_await m_store->load();
    if (!stored)
        throw sessionExpired();
    co_return stored->accessToken;
}

QCoro::Task<AuthManager::StoredTokens> AuthManager::storedTokens()
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    std::optional<TokenPair> stored;
    try {
        stored = co_await m_store->load();
    } catch (...) {
        co_return StoredTokens::unreadable;
    }
    if (!stored)
        co_return StoredTokens::absent;
    co_return StoredTokens::stored;
}

QCoro::Task<QString> AuthManager::refreshAfterUnauthorized(QString refusedToken)
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    const std::optional<TokenPair> stored = co_await m_store->load();
    if (stored && stored->accessToken != refusedToken)
        co_return stored->accessToken;
    const TokenPair renewed = co_await refresh();
    co_return renewed.accessToken;
}

QCoro::Task<TokenPair> AuthManager::refresh()
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    const std::pair<SharedTask<TokenPair>, qint64> shared = sharedRefreshTask();
    std::optional<TokenPair> renewed;
    std::exception_ptr failure;
    try {
        renewed = co_await shared.first.result();
    } catch (...) {
        failure = std::current_exception();
    }
    clearInFlightRefresh(shared.second);
    if (failure)
        std::rethrow_exception(failure);
    co_return *std::move(renewed);
}

QCoro::Task<> AuthManager::refreshIfExpiringSoon(QDateTime now)
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    const std::optional<TokenPair> stored = co_await m_store->load();
    if (!stored)
        throw sessionExpired();
    if (stored->expiresWithin(expiringSoonSeconds, now))
        co_await refresh();
}

QCoro::Task<bool> AuthManager::refreshIfStale(QDateTime date, double leewaySeconds)
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    const std::optional<TokenPair> stored = co_await m_store->load();
    if (!stored)
        throw sessionExpired();
    const double secondsSinceExpiry = static_cast<double>(stored->accessTokenExpiresAt.msecsTo(date)) / 1000.0;
    if (secondsSinceExpiry <= leewaySeconds)
        co_return false;
    co_await refresh();
    co_return true;
}

QCoro::Task<> AuthManager::revoke()
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    // A refresh in flight would otherwise store a pair the revocation below never sees.
    endSession();
    std::optional<TokenPair> stored;
    try {
        stored = co_await m_store->load();
    } catch (...) {
        co_return;
    }
    if (!stored)
        co_return;
    QUrl revocation = revokeEndpoint(*stored);
    co_await revokeRefreshToken(stored->refreshToken, std::move(revocation));
}

QCoro::Task<> AuthManager::signOutLocally()
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    endSession();
    m_currentUser.reset();
    m_refreshConfiguration.reset();
    try {
        co_await m_store->clear();
    } catch (...) {
        // Signing out must always succeed locally; what the store kept is its own failure.
    }
}

std::optional<QUrl> AuthManager::resolveEndpoint(const std::optional<QString> &text) const
{
    if (!text)
        return std::nullopt;
    const QUrl url(text->trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !m_server.owns(url))
        return std::nullopt;
    return url;
}

std::optional<QUrl> AuthManager::configuredTokenEndpoint(const TokenPair &pair) const
{
    if (pair.refreshEndpoint) {
        if (std::optional<QUrl> endpoint = resolveEndpoint(pair.refreshEndpoint->toString(QUrl::FullyEncoded)))
            return endpoint;
    }
    if (m_refreshConfiguration)
        return resolveEndpoint(m_refreshConfiguration->endpoint);
    return std::nullopt;
}

QUrl AuthManager::tokenEndpoint(const TokenPair &pair) const
{
    return configuredTokenEndpoint(pair).value_or(m_server.tokenEndpoint());
}

QUrl AuthManager::revokeEndpoint(const TokenPair &pair) const
{
    const std::optional<QUrl> endpoint = configuredTokenEndpoint(pair);
    if (!endpoint)
        return m_server.revokeEndpoint();
    QStringList segments = endpoint->path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty() || segments.last() != u"token")
        return m_server.revokeEndpoint();
    segments.last() = u"revoke"_s;
    QUrl revocation = *endpoint;
    revocation.setPath(u'/' + segments.join(u'/'), QUrl::TolerantMode);
    return revocation;
}

QCoro::Task<std::shared_ptr<AuthManager>> AuthManager::authManager()
{
    co_return shared_from_this();
}

std::pair<SharedTask<TokenPair>, qint64> AuthManager::sharedRefreshTask()
{
    if (!m_inFlightRefresh) {
        ++m_refreshGeneration;
        m_inFlightRefresh.emplace(performRefresh(m_sessionEpoch));
    }
    return {*m_inFlightRefresh, m_refreshGeneration};
}

void AuthManager::clearInFlightRefresh(qint64 generation)
{
    if (m_refreshGeneration == generation)
        m_inFlightRefresh.reset();
}

QCoro::Task<TokenPair> AuthManager::performRefresh(qint64 sessionEpoch)
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    const std::optional<TokenPair> stored = co_await m_store->load();
    if (!stored)
        throw sessionExpired();
    const QUrl url = tokenEndpoint(*stored);
    if (!m_server.owns(url))
        throw foreignServerError(url, m_server);
    const QMap<QString, QString> fields{
        {u"grant_type"_s, m_refreshConfiguration ? m_refreshConfiguration->grantType : u"refresh_token"_s},
        {u"refresh_token"_s, stored->refreshToken},
        {u"client_id"_s, clientId()},
    };
    HTTPRequest request = formRequest(url, fields);
    const HTTPResponse response = co_await m_transport->send(std::move(request));

    if (response.isSuccess()) {
        const OAuthTokenResponse answer = decodeAnswer<OAuthTokenResponse>(response.body, u"续期响应解析失败: "_s);
        const std::optional<QString> keptEndpoint = stored->refreshEndpoint
            ? std::optional(stored->refreshEndpoint->toString(QUrl::FullyEncoded))
            : std::nullopt;
        const TokenPair renewed{.accessToken = answer.accessToken,
                                .refreshToken = answer.refreshToken,
                                .accessTokenExpiresAt = expiryAfter(answer.expiresIn),
                                .refreshEndpoint = resolveEndpoint(keptEndpoint)};
        if (sessionEpoch != m_sessionEpoch) {
            QUrl revocation = revokeEndpoint(renewed);
            co_await revokeRefreshToken(renewed.refreshToken, std::move(revocation));
            throw sessionExpired();
        }
        co_await m_store->save(renewed);
        co_return renewed;
    }
    if (refusesRefreshToken(response.statusCode)) {
        if (sessionEpoch == m_sessionEpoch) {
            try {
                co_await m_store->clear();
            } catch (...) {
                // The session ends either way.
            }
        }
        throw sessionExpired();
    }
    throw QuorvelError::fromResponse(response, m_now());
}

QCoro::Task<> AuthManager::revokeRefreshToken(QString refreshToken, QUrl endpoint)
{
    const std::shared_ptr<AuthManager> self = shared_from_this();
    if (!m_server.owns(endpoint))
        co_return;
    const QMap<QString, QString> fields{
        {u"token"_s, refreshToken},
        {u"token_type_hint"_s, u"refresh_token"_s},
        {u"client_id"_s, clientId()},
    };
    try {
        HTTPRequest request = formRequest(endpoint, fields);
        [[maybe_unused]] const HTTPResponse response = co_await m_transport->send(std::move(request));
    } catch (...) {
        // Best effort: the server forgets the token in its own time.
    }
}

QString AuthManager::clientId() const
{
    return m_refreshConfiguration ? m_refreshConfiguration->clientId : QString(defaultClientId);
}

QDateTime AuthManager::expiryAfter(qint64 seconds) const
{
    return m_now().addSecs(std::clamp(seconds, -longestLifetime, longestLifetime));
}

void AuthManager::endSession()
{
    ++m_sessionEpoch;
    m_inFlightRefresh.reset();
}

} // namespace Quorvel

#include "QuorvelKit/Networking/APIClient.h"

#include "QuorvelKit/Networking/AIDataSharing.h"
#include "QuorvelKit/Networking/AuthManager.h"
#include "QuorvelKit/Networking/ForeignServerError.h"
#include "QuorvelKit/Networking/URLPath.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Only RFC 3986 unreserved characters stay as they are: QUrlQuery would leave "+" raw, which
// servers read as a space, so a search for "c++" would arrive as "c  ".
QString encodedQuery(const QList<Endpoint::QueryItem> &items)
{
    QStringList pairs;
    pairs.reserve(items.size());
    for (const Endpoint::QueryItem &item : items) {
        QString pair = QString::fromLatin1(QUrl::toPercentEncoding(item.name));
        if (item.value)
            pair += u'=' + QString::fromLatin1(QUrl::toPercentEncoding(*item.value));
        pairs.append(pair);
    }
    return pairs.join(u'&');
}

} // namespace

APIClient::APIClient(std::shared_ptr<HTTPTransport> transport, std::shared_ptr<AuthManagerSource> authSource,
                     std::optional<QUrl> baseURL, std::shared_ptr<const AIConsentChecking> aiConsent)
    : m_transport(std::move(transport)), m_authSource(std::move(authSource)), m_baseURL(std::move(baseURL)),
      m_aiConsent(std::move(aiConsent)), m_parser(std::make_shared<JSONParser>())
{
}

QCoro::Task<APIClient::Reply> APIClient::send(Endpoint endpoint, std::stop_token stop) const
{
    // The coroutine works on its own copy: the client that started it may be gone before it ends.
    return sendWith(*this, std::move(endpoint), std::move(stop));
}

QCoro::Task<> APIClient::sendIgnoringBody(Endpoint endpoint, std::stop_token stop) const
{
    return requireSuccess(send(std::move(endpoint), std::move(stop)));
}

QCoro::Task<> APIClient::requireSuccess(QCoro::Task<Reply> sending)
{
    const Reply reply = co_await std::move(sending);
    if (!reply.response.isSuccess())
        throw QuorvelError::fromResponse(reply.response);
}

QCoro::Task<HTTPResponse> APIClient::perform(const Endpoint &endpoint, const QUrl &base, const QString &token,
                                             std::stop_token stop) const
{
    return performWith(m_transport, endpoint, base, token, std::move(stop));
}

QCoro::Task<APIClient::Reply> APIClient::sendWith(APIClient client, Endpoint endpoint, std::stop_token stop)
{
    if (AIDataSharing::purpose(endpoint.method, endpoint.path) && !client.m_aiConsent->isGranted())
        throw QuorvelError(QuorvelError::AIConsentRequired{});

    const std::shared_ptr<AuthManager> manager = co_await client.m_authSource->authManager();
    const ServerProfile server = manager->server();
    const QUrl base = client.m_baseURL.value_or(server.apiBaseURL());
    // Plain http is refused even for the server's own base: the request carries a bearer token.
    const bool sameBase = base == server.apiBaseURL() && base.scheme().toLower() == u"https";
    if (!server.owns(base) && !sameBase)
        throw foreignServerError(base, server);

    const QString token = co_await manager->accessToken();
    HTTPResponse response = co_await performWith(client.m_transport, endpoint, base, token, stop);
    if (response.statusCode != 401)
        co_return Reply{std::move(response), server};

    const QString renewed = co_await manager->refreshAfterUnauthorized(token);
    HTTPResponse retried = co_await performWith(client.m_transport, endpoint, base, renewed, stop);
    if (retried.statusCode == 401)
        throw QuorvelError(QuorvelError::SessionExpired{});
    co_return Reply{std::move(retried), server};
}

QCoro::Task<HTTPResponse> APIClient::performWith(std::shared_ptr<HTTPTransport> transport, Endpoint endpoint, QUrl base,
                                                 QString token, std::stop_token stop)
{
    QUrl url = URLPath::appending(base, endpoint.path);
    if (!endpoint.query.isEmpty())
        url.setQuery(encodedQuery(endpoint.query), QUrl::StrictMode);
    else
        url.setQuery(QString());
    if (!url.isValid())
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::badURL, u"无法构造 URL: "_s + endpoint.path});

    HTTPHeaders headers{{u"Authorization"_s, u"Bearer "_s + token}, {u"Accept"_s, u"application/json"_s}};
    if (endpoint.body)
        headers.insert(u"Content-Type"_s, endpoint.contentType.value_or(u"application/json"_s));
    // A named request: g++ 12 frees a braced temporary passed to a coroutine inside co_await while
    // the callee still holds it.
    HTTPRequest request{.method = endpoint.method, .url = url, .headers = headers, .body = endpoint.body};
    co_return co_await transport->send(std::move(request), std::move(stop));
}

QuorvelError APIClient::decodingFailure(const Endpoint &endpoint, const DecodingError &error)
{
    return QuorvelError(QuorvelError::Decoding{u"解析 "_s + endpoint.method + u' ' + endpoint.path + u" 的响应失败: "_s
                                               + error.description()});
}

} // namespace Quorvel

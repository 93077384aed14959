/*
 * Requests a token grant and reduces the reply to one checked URL. The request is started first,
 * then a helper coroutine awaits it and tests status, body, address and server in that order,
 * throwing at the first that fails.
 */
#include "QuorvelKit/Realtime/WsTokenAPI.h"

#include "QuorvelKit/Realtime/WsTokenGrant.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

// Both parameters are taken by value, so they live in the coroutine's frame after socketURL has
// returned.
QCoro::Task<QUrl> checkedSocketURL(QCoro::Task<APIClient::Reply> sending, Endpoint endpoint)
{
    const APIClient::Reply reply = co_await std::move(sending);
    // Testing the status first keeps an error body from being reported as a decoding failure.
    if (!reply.response.isSuccess())
        throw QuorvelError::fromResponse(reply.response);
    WsTokenGrant grant;
    try {
        grant = QuorvelJSON::decode<WsTokenGrant>(reply.response.body);
    } catch (const DecodingError &error) {
        throw QuorvelError(QuorvelError::Decoding{u"解析 "_s + endpoint.method + u' ' + endpoint.path
                                                  + u" 的响应失败: "_s + error.description()});
    }
    // Parsed once: the address checked is the address opened.
    const std::optional<QUrl> url = grant.socketURL();
    if (!url)
        throw QuorvelError(QuorvelError::Transport{URLErrorCode::badURL, u"WS 地址无法解析: "_s + grant.wsUrl});
    if (!reply.server.ownsWebSocketURL(url->toString(QUrl::FullyEncoded))) {
        throw QuorvelError(QuorvelError::Transport{
            URLErrorCode::badURL, u"WS 地址 "_s + grant.wsUrl + u" 不属于这个账号的服务器 "_s + reply.server.id()});
    }
    co_return *url;
}

} // namespace

WsTokenAPI::WsTokenAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<QUrl> WsTokenAPI::socketURL(std::stop_token stop) const
{
    Endpoint endpoint{
        .method = u"POST"_s,
        .path = path.toString(),
        .query = {},
        .body = std::nullopt,
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
    // This is a statement of its own because argument evaluation order is unspecified: in one
    // call, the endpoint could be moved away before it is sent.
    QCoro::Task<APIClient::Reply> sending = m_client.send(endpoint, std::move(stop));
    return checkedSocketURL(std::move(sending), std::move(endpoint));
}

} // namespace Quorvel

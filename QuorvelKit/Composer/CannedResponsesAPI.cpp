#include "QuorvelKit/Composer/CannedResponsesAPI.h"

#include "QuorvelKit/Networking/URLPath.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

//! The list answer: its "data", readable elements only.
struct CannedResponseList {
    QList<CannedResponse> data;

    [[nodiscard]] static CannedResponseList fromJson(const JSONReader &reader)
    {
        return {CannedResponse::listFromJson(reader)};
    }
};

QString basePath()
{
    return u"api/v1/canned-responses"_s;
}

} // namespace

CannedResponsesAPI::CannedResponsesAPI(APIClient client, std::shared_ptr<CannedResponseCache> cache)
    : m_client(std::move(client)), m_cache(std::move(cache))
{
}

QCoro::Task<QList<CannedResponse>> CannedResponsesAPI::list(bool force) const
{
    return m_cache->load(force, [client = m_client](std::stop_token stop) { return fetch(client, std::move(stop)); });
}

QCoro::Task<QList<CannedResponse>> CannedResponsesAPI::fetch(APIClient client, std::stop_token stop)
{
    Endpoint endpoint{
        .method = u"GET"_s,
        .path = basePath(),
        .query = {},
        .body = std::nullopt,
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
    QCoro::Task<CannedResponseList> sending
        = client.sendDecoding<CannedResponseList>(std::move(endpoint), std::move(stop));
    const CannedResponseList list = co_await std::move(sending);
    co_return list.data;
}

QCoro::Task<> CannedResponsesAPI::recordUse(QString id, std::stop_token stop) const
{
    return postUse(m_client, std::move(id), std::move(stop));
}

QCoro::Task<> CannedResponsesAPI::postUse(APIClient client, QString id, std::stop_token stop)
{
    // One segment, whatever the id holds: an id can never point the report at another resource.
    // Built inside the task, so that a refused id fails the task rather than its caller.
    Endpoint endpoint{
        .method = u"POST"_s,
        .path = basePath() + u'/' + URLPath::segment(id) + u"/use"_s,
        .query = {},
        .body = std::nullopt,
        .expectedStatus = 204,
        .contentType = std::nullopt,
    };
    QCoro::Task<> sending = client.sendIgnoringBody(std::move(endpoint), std::move(stop));
    co_await std::move(sending);
}

} // namespace Quorvel

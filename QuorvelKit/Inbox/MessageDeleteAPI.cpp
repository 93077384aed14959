/*
 * Sends the DELETE for one message and decodes the answer. The public method copies the id into a
 * static coroutine, so the caller's string need not outlive the task.
 */
#include "QuorvelKit/Inbox/MessageDeleteAPI.h"

#include "QuorvelKit/Networking/URLPath.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

MessageDeleteAPI::MessageDeleteAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<MessageDeleteResult> MessageDeleteAPI::deleteMessage(const QString &id, std::stop_token stop) const
{
    return deleteWith(m_client, id, std::move(stop));
}

QCoro::Task<MessageDeleteResult> MessageDeleteAPI::deleteWith(APIClient client, QString id, std::stop_token stop)
{
    // Built inside the coroutine, so an id refused by URLPath::segment surfaces when the task is
    // awaited.
    const Endpoint endpoint{
        .method = u"DELETE"_s,
        .path = u"api/v1/messages/"_s + URLPath::segment(id),
        .query = {},
        .body = std::nullopt,
        .expectedStatus = 200,
        .contentType = std::nullopt,
    };
    co_return co_await client.sendDecoding<MessageDeleteResult>(endpoint, std::move(stop));
}

} // namespace Quorvel

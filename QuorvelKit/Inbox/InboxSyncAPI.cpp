/*
 * Builds the single GET that asks for inbox changes and decodes the answer into an InboxSyncPage.
 * Nothing is remembered between calls, so the caller has to keep the page's cursor and pass it as
 * the next since.
 */
#include "QuorvelKit/Inbox/InboxSyncAPI.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

InboxSyncAPI::InboxSyncAPI(APIClient client) : m_client(std::move(client))
{
}

QList<Endpoint::QueryItem> InboxSyncAPI::queryItems(const std::optional<QString> &since,
                                                    RealtimeSubscription::Scope scope)
{
    QList<Endpoint::QueryItem> items{{u"scope"_s, RealtimeSubscription::rawValue(scope)}};
    if (since && !since->isEmpty())
        items.append({u"since"_s, *since});
    return items;
}

// The query items are built before this returns, so the reference to since is not needed while the
// task runs.
QCoro::Task<InboxSyncPage> InboxSyncAPI::sync(const std::optional<QString> &since, RealtimeSubscription::Scope scope,
                                              std::stop_token stop) const
{
    return m_client.sendDecoding<InboxSyncPage>(
        Endpoint{
            .method = u"GET"_s,
            .path = path.toString(),
            .query = queryItems(since, scope),
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt,
        },
        std::move(stop));
}

} // namespace Quorvel

/*
 * Describes one GET request without query or body and hands it, with the stop token, to the
 * client, which sends it and decodes the answer into a WorkspaceInfo.
 */
#include "QuorvelKit/Accounts/WorkspaceAPI.h"

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

WorkspaceAPI::WorkspaceAPI(APIClient client) : m_client(std::move(client))
{
}

QCoro::Task<WorkspaceInfo> WorkspaceAPI::fetchWorkspace(std::stop_token stop) const
{
    return m_client.sendDecoding<WorkspaceInfo>(
        Endpoint{
            .method = u"GET"_s,
            .path = path.toString(),
            .query = {},
            .body = std::nullopt,
            .expectedStatus = 200,
            .contentType = std::nullopt,
        },
        std::move(stop));
}

} // namespace Quorvel

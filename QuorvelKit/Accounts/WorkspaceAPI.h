#pragma once

#include "QuorvelKit/Accounts/WorkspaceInfo.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! Asks the server which workspace the client's account is in and which optional features the
//! agent may use there; also a cheap authenticated probe of a sign-in.
class WorkspaceAPI {
public:
    static constexpr QStringView path = u"api/v1/inbox/workspace";

    explicit WorkspaceAPI(APIClient client);

    //! Throws QuorvelError: the pipeline's failures, a status outside 2xx, a body that is no object.
    [[nodiscard]] QCoro::Task<WorkspaceInfo> fetchWorkspace(std::stop_token stop = {}) const;

private:
    APIClient m_client;
};

} // namespace Quorvel

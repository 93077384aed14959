#pragma once

#include "QuorvelKit/Inbox/InboxSyncPage.h"
#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Networking/Endpoint.h"
#include "QuorvelKit/Realtime/RealtimeSubscription.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace Quorvel {

//! Asks what changed in the inbox since a cursor, to catch up after the realtime connection was down.
class InboxSyncAPI {
public:
    static constexpr QStringView path = u"api/v1/inbox/sync";

    explicit InboxSyncAPI(APIClient client);

    //! GET "api/v1/inbox/sync". Throws QuorvelError: the pipeline's failures, a status outside 2xx,
    //! a page that does not decode. Nothing is retried.
    [[nodiscard]] QCoro::Task<InboxSyncPage> sync(const std::optional<QString> &since,
                                                  RealtimeSubscription::Scope scope, std::stop_token stop = {}) const;

    //! "scope" always, then "since" when there is a non-empty cursor.
    [[nodiscard]] static QList<Endpoint::QueryItem> queryItems(const std::optional<QString> &since,
                                                               RealtimeSubscription::Scope scope);

private:
    APIClient m_client;
};

} // namespace Quorvel

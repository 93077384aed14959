#pragma once

#include "QuorvelKit/Composer/CannedResponse.h"
#include "QuorvelKit/Composer/CannedResponseCache.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QCoroTask>
#include <QList>

#include <memory>
#include <optional>
#include <stop_token>

namespace Quorvel {

//! The workspace's quick replies: the list, read through one shared cache, and the report that a
//! reply was put into a sent message. Copies share the cache.
class CannedResponsesAPI {
public:
    CannedResponsesAPI(APIClient client, std::shared_ptr<CannedResponseCache> cache);

    //! Through the cache: the fresh list unless `force`, else the one fetch in flight, else a GET.
    [[nodiscard]] QCoro::Task<QList<CannedResponse>> list(bool force) const;
    //! The cache's fresh list; never sends anything.
    [[nodiscard]] std::optional<QList<CannedResponse>> cachedList() const { return m_cache->freshItems(); }
    //! Forgets the list and aborts its fetch (a switch of workspace or a sign-out).
    void invalidateCache() const { m_cache->invalidate(); }
    //! Reports one use of the reply. Any 2xx succeeds; the cached list is left as it is.
    [[nodiscard]] QCoro::Task<> recordUse(QString id, std::stop_token stop = {}) const;

private:
    [[nodiscard]] static QCoro::Task<QList<CannedResponse>> fetch(APIClient client, std::stop_token stop);
    [[nodiscard]] static QCoro::Task<> postUse(APIClient client, QString id, std::stop_token stop);

    APIClient m_client;
    std::shared_ptr<CannedResponseCache> m_cache;
};

} // namespace Quorvel

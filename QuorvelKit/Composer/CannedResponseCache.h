#pragma once

#include "QuorvelKit/Async/SharedTask.h"
#include "QuorvelKit/Composer/CannedResponse.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace Quorvel {

//! The account's quick replies, fetched at most once per freshness period and shared by every
//! screen: concurrent loads, forced or not, wait for the one fetch in flight. Invalidated before a
//! workspace switch or a sign-out, so that one account never sees another's list. Main thread only;
//! copies of the owning CannedResponsesAPI share one cache.
class CannedResponseCache {
public:
    using Clock = std::function<QDateTime()>;
    //! Fetches the list; the token asks it to abort (the cache was invalidated).
    using Fetch = std::function<QCoro::Task<QList<CannedResponse>>(std::stop_token)>;

    static constexpr double defaultTTL = 300;

    explicit CannedResponseCache(Clock now, double ttlSeconds = defaultTTL);

    //! The stored list while it is fresh (younger than the period; a clock gone back counts as
    //! fresh), else none.
    [[nodiscard]] std::optional<QList<CannedResponse>> freshItems() const;
    //! Forgets the list and aborts the fetch in flight; its waiters end cancelled.
    void invalidate();
    //! The fresh list unless `force`, else the fetch in flight joined, else a new fetch. A fetch
    //! that ends after an invalidation gives its waiters a cancellation, never its list: that list
    //! may be the previous account's.
    [[nodiscard]] QCoro::Task<QList<CannedResponse>> load(bool force, Fetch fetch);

private:
    struct InFlight {
        qint64 generation;
        std::stop_source stop;
        SharedTask<QList<CannedResponse>> task;
    };
    struct State {
        Clock now;
        double ttl;
        std::optional<QList<CannedResponse>> items;
        QDateTime fetchedAt;
        std::optional<InFlight> inFlight;
        qint64 generation = 0;

        [[nodiscard]] bool isFresh() const;
    };

    [[nodiscard]] static QCoro::Task<QList<CannedResponse>> run(std::weak_ptr<State> weakState, qint64 generation,
                                                                Fetch fetch, std::stop_token stop);
    [[nodiscard]] static QCoro::Task<QList<CannedResponse>> joinRun(std::weak_ptr<State> weakState, qint64 generation,
                                                                    SharedTask<QList<CannedResponse>> task);

    // Shared with the running fetches, which must not keep a released cache alive nor store into it.
    std::shared_ptr<State> m_state;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Inbox/RatingCardError.h"
#include "QuorvelKit/Inbox/RatingCardResult.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! Sends the visitor of a conversation a satisfaction-rating card.
class RatingCardAPI {
public:
    //! The success body: {"ok", "data"}; "ok" is not consulted.
    struct Envelope {
        std::optional<bool> ok;
        RatingCardResult data;

        [[nodiscard]] static Envelope fromJson(const JSONReader &reader);
    };

    explicit RatingCardAPI(APIClient client);

    //! POST ".../conversations/<id>/rating-card". Throws RatingCardError only: each refusal reason
    //! the server names as its own case, everything else (cancellation included) as `other`.
    [[nodiscard]] QCoro::Task<RatingCardResult> requestRatingCard(const QString &conversationId,
                                                                  std::stop_token stop = {}) const;

private:
    [[nodiscard]] static QCoro::Task<RatingCardResult> requestWith(APIClient client, QString conversationId,
                                                                   std::stop_token stop);

    APIClient m_client;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Inbox/InboxAPI.h"
#include "QuorvelKit/Models/ConversationDetail.h"
#include "QuorvelKit/Realtime/LiveMessageMerge.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace Quorvel {

//! What a back-fill added, and whether the re-read window failed to meet the messages already shown
//! (then some may still be missing between the two).
struct ConversationBackfillResult {
    qsizetype inserted = 0;
    bool hasOlderGap = false;

    bool operator==(const ConversationBackfillResult &) const = default;
};

//! Fills an open conversation with the messages it missed while the realtime connection was down:
//! re-reads the newest messages and folds those not shown into the conversation's live merge.
class ConversationBackfill {
public:
    //! How many of the newest messages the screen re-reads.
    static constexpr int windowSize = 50;

    explicit ConversationBackfill(InboxAPI api) : m_api(std::move(api)) { }

    //! The conversation with its newest `messages`; none on any failure, which the caller skips quietly.
    [[nodiscard]] QCoro::Task<std::optional<ConversationDetail>> loadDetail(QString id, int messages,
                                                                            std::stop_token stop = {}) const;

    //! Adds each fetched message that is neither loaded, nor already live, nor deleted, in fetched order.
    static ConversationBackfillResult merge(const QList<Message> &fetched, LiveMessageMerge &live,
                                            const QList<Message> &loaded);

private:
    InboxAPI m_api;
};

} // namespace Quorvel

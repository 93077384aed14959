#pragma once

#include "QuorvelKit/Inbox/MessageDeleteResult.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! Deletes one message of a conversation.
class MessageDeleteAPI {
public:
    explicit MessageDeleteAPI(APIClient client);

    //! DELETE "api/v1/messages/<id>". Throws QuorvelError: the pipeline's failures, a refused id
    //! (nothing sent), a status outside 2xx, a body that does not read. `ok` false is returned as is.
    [[nodiscard]] QCoro::Task<MessageDeleteResult> deleteMessage(const QString &id, std::stop_token stop = {}) const;

private:
    [[nodiscard]] static QCoro::Task<MessageDeleteResult> deleteWith(APIClient client, QString id,
                                                                     std::stop_token stop);

    APIClient m_client;
};

} // namespace Quorvel

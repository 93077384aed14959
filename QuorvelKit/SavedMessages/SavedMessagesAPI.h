#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/SavedMessages/SavedMessage.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace Quorvel {

//! The flagged messages of the workspace: list them, flag or unflag a message, and set a flag's
//! note or status. Stateless; refuses a note that is too long and a status this version does not
//! know before anything is sent.
class SavedMessagesAPI {
public:
    explicit SavedMessagesAPI(APIClient client);

    //! A page of flags; `limit` is clamped to 1…100.
    [[nodiscard]] QCoro::Task<SavedMessagePage> list(SavedMessageStatusFilter filter, std::optional<int> limit = {},
                                                     std::optional<QString> cursor = {},
                                                     std::stop_token stop = {}) const;
    //! Flags the message, or removes its flag (whoever set it).
    [[nodiscard]] QCoro::Task<SavedMessageToggleResult> toggle(const QString &messageId,
                                                               std::stop_token stop = {}) const;
    //! An empty note removes it.
    //! Refusals and request failures alike arrive through the task.
    [[nodiscard]] QCoro::Task<SavedMessageNoteResult> updateNote(QString id, QString note,
                                                                 std::stop_token stop = {}) const;
    [[nodiscard]] QCoro::Task<SavedMessageStatusResult> updateStatus(QString id, SavedMessageStatus status,
                                                                     std::stop_token stop = {}) const;

private:
    APIClient m_client;
};

} // namespace Quorvel

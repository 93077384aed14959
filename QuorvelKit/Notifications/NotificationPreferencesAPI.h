#pragma once

#include "QuorvelKit/Networking/APIClient.h"
#include "QuorvelKit/Notifications/NotificationPreferences.h"
#include "QuorvelKit/Notifications/NotificationPreferencesPatch.h"

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! The agent's notification preferences on the server: read them whole, or change some keys.
//! Stateless; every request acts for the client's account.
class NotificationPreferencesAPI {
public:
    explicit NotificationPreferencesAPI(APIClient client);

    [[nodiscard]] QCoro::Task<NotificationPreferences> fetch(std::stop_token stop = {}) const;
    //! Sends only the patch's keys; gives the server's full preferences after the change.
    [[nodiscard]] QCoro::Task<NotificationPreferences> update(const NotificationPreferencesPatch &patch,
                                                              std::stop_token stop = {}) const;

private:
    APIClient m_client;
};

} // namespace Quorvel

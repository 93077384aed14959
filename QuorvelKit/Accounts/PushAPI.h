#pragma once

#include "QuorvelKit/Accounts/PushEnvironment.h"
#include "QuorvelKit/Networking/APIClient.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <stop_token>

namespace Quorvel {

//! Tells one account's server which device to send push notifications to, and stops it again.
//! The client is bound to that account, so the requests carry its token and go to its server.
class PushAPI {
public:
    static constexpr QStringView path = u"api/v1/auth/push-token";

    explicit PushAPI(APIClient client);

    //! Registers the token for the device of the install id; throws QuorvelError.
    [[nodiscard]] QCoro::Task<> registerToken(QString installId, QString token, PushEnvironment environment,
                                              QString platform, std::stop_token stop = {}) const;
    //! Withdraws the device's token; throws QuorvelError (`notFound` for a device the server does not know).
    [[nodiscard]] QCoro::Task<> unregister(QString installId, std::stop_token stop = {}) const;

    //! The token's bytes as lower-case hexadecimal text, two digits each, without separators.
    [[nodiscard]] static QString hexString(const QByteArray &token);

private:
    APIClient m_client;
};

} // namespace Quorvel

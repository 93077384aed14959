#pragma once

#include "QuorvelKit/Accounts/PushEnvironment.h"

#include <QByteArray>
#include <QString>

namespace Quorvel {

//! The body that registers a device's push token for the signed-in account.
struct PushTokenRegistration {
    //! The device's install identifier, the same across sign-ins.
    QString installId;
    //! The device token as lower-case hexadecimal text.
    QString token;
    QString platform;
    PushEnvironment environment = PushEnvironment::production;

    bool operator==(const PushTokenRegistration &) const = default;

    //! The body text, its keys in the order the server reads them.
    [[nodiscard]] QByteArray toJson() const;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/DeviceInfo.h"

namespace Quorvel {

//! The body of the sign-in request. Holds the password: it has no debug output.
struct AgentLoginRequest {
    QString email;
    QString password;
    std::optional<QString> tenantSlug;
    DeviceInfo device;

    bool operator==(const AgentLoginRequest &) const = default;

    //! {"email", "password", "tenantSlug"?, "device"}
    [[nodiscard]] static AgentLoginRequest fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

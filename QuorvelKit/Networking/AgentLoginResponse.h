#pragma once

#include "QuorvelKit/Networking/AgentUser.h"
#include "QuorvelKit/Networking/DeviceReference.h"
#include "QuorvelKit/Networking/RefreshConfiguration.h"

namespace Quorvel {

//! The body of a successful sign-in answer; every member is required. Holds the tokens: it has
//! no debug output.
struct AgentLoginResponse {
    QString accessToken;
    QString refreshToken;
    QString tokenType;
    //! Seconds the access token lives.
    qint64 expiresIn = 0;
    QString scope;
    RefreshConfiguration refresh;
    DeviceReference device;
    AgentUser user;

    bool operator==(const AgentLoginResponse &) const = default;

    [[nodiscard]] static AgentLoginResponse fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QString>

namespace Quorvel {

//! How the server wants the tokens of a sign-in refreshed.
struct RefreshConfiguration {
    //! The token endpoint as text; used only when it lies on the account's own server.
    QString endpoint;
    QString clientId;
    QString grantType;

    bool operator==(const RefreshConfiguration &) const = default;

    //! {"endpoint", "clientId", "grantType"}
    [[nodiscard]] static RefreshConfiguration fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

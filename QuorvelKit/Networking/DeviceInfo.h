#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quorvel {

//! The device that signs in, as the sign-in request describes it.
struct DeviceInfo {
    QString installId;
    QString name;
    std::optional<QString> model;
    QString platform;
    std::optional<QString> appVersion;

    bool operator==(const DeviceInfo &) const = default;

    //! {"installId", "name", "model"?, "platform", "appVersion"?}
    [[nodiscard]] static DeviceInfo fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

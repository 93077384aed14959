#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QJsonObject>
#include <QString>

namespace Quorvel {

//! The server's record of the device that signed in.
struct DeviceReference {
    QString id;
    QString name;

    bool operator==(const DeviceReference &) const = default;

    //! {"id", "name"}
    [[nodiscard]] static DeviceReference fromJson(const JSONReader &reader);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace Quorvel

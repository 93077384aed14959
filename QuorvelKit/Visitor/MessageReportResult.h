#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

namespace Quorvel {

//! The server's answer to reporting a message.
struct MessageReportResult {
    QString reportId;
    //! The message had been reported before; false when the server does not say.
    bool alreadyReported = false;

    bool operator==(const MessageReportResult &) const = default;

    [[nodiscard]] static MessageReportResult fromJson(const JSONReader &reader);
};

} // namespace Quorvel

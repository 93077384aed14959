#pragma once

#include "QuorvelKit/Models/AITraceAvailability.h"
#include "QuorvelKit/Models/Message.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! What the AI trace sheet needs of one message: its id and time (to look its trace up), its text
//! (the snippet) and whether it carries its trace or must have it looked up. A row keeps one for
//! every message whose trace may exist.
class AITraceTarget {
    Q_GADGET
    QML_VALUE_TYPE(aiTraceTarget)

public:
    QString messageId{};
    QDateTime createdAt{};
    //! The reply's text trimmed; none when it has none.
    std::optional<QString> snippet{};
    Quorvel::AITraceAvailability availability{};

    bool operator==(const AITraceTarget &) const = default;

    //! None for a message with no trace to show.
    [[nodiscard]] static std::optional<AITraceTarget> of(const Quorvel::Message &message);
};

} // namespace Kestrio

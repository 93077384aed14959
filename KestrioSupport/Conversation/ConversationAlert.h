#pragma once

#include <QString>

namespace Kestrio {

//! The alert of the conversation screen: a title, the message and the label of its one button.
struct ConversationAlert {
    QString title;
    QString message;
    QString buttonLabel;

    bool operator==(const ConversationAlert &) const = default;

    //! The workspace or platform does not allow the action; retrying will not help.
    [[nodiscard]] static ConversationAlert unavailable(const QString &message);
    //! The action failed and may be tried again.
    [[nodiscard]] static ConversationAlert failure(const QString &message);
};

} // namespace Kestrio

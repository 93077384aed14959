#include "Conversation/ConversationAlert.h"

namespace Kestrio {

ConversationAlert ConversationAlert::unavailable(const QString &message)
{
    //: Alert title when the workspace does not allow this action; retrying won't help
    //% "Can't do that yet"
    QString title = qtTrId("alert.unavailable.title");
    //: Acknowledge button on an informational alert
    //% "Got it"
    QString button = qtTrId("common.gotIt");
    return {std::move(title), message, std::move(button)};
}

ConversationAlert ConversationAlert::failure(const QString &message)
{
    //: Alert title when an action failed and may be retried
    //% "Something went wrong"
    QString title = qtTrId("alert.failure.title");
    //: Generic OK button
    //% "OK"
    QString button = qtTrId("common.ok");
    return {std::move(title), message, std::move(button)};
}

} // namespace Kestrio

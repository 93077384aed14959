#include "Controls/DisplayTexts.h"

#include "Controls/SystemEventLine.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/LocalizedDateText.h"
#include "QuorvelKit/Models/SystemEvent.h"

using Quorvel::ConversationStatus;
using Quorvel::SystemEvent;
namespace LocalizedDateText = Quorvel::LocalizedDateText;

namespace Kestrio::DisplayTexts {

QString conversationStatusLabel(const ConversationStatus &status)
{
    const auto known = status.known();
    if (!known)
        return status.rawValue();
    switch (*known) {
    case ConversationStatus::open:
        //: Conversation status
        //% "Open"
        return qtTrId("status.open");
    case ConversationStatus::pending:
        //: Conversation status
        //% "Pending"
        return qtTrId("status.pending");
    case ConversationStatus::resolved:
        //: Conversation status
        //% "Resolved"
        return qtTrId("status.resolved");
    case ConversationStatus::snoozed:
        //: Conversation status
        //% "Snoozed"
        return qtTrId("status.snoozed");
    }
    return status.rawValue();
}

QString savedMessageStatusLabel(const Quorvel::SavedMessageStatus &status)
{
    const auto known = status.known();
    if (!known)
        return status.rawValue();
    switch (*known) {
    case Quorvel::SavedMessageStatus::open:
        //: Status of a flagged message (follow-up to-do), not a conversation status
        //% "To do"
        return qtTrId("saved.status.todo");
    case Quorvel::SavedMessageStatus::done:
        //: Status of a flagged message: follow-up completed
        //% "Done"
        return qtTrId("saved.status.done");
    }
    return status.rawValue();
}

std::optional<QString> systemEventText(const Quorvel::Message &message)
{
    if (message.contentType != Quorvel::MessageContentType::systemEvent)
        return std::nullopt;
    //: Fallback text for a system event the app can't read
    //% "Conversation updated"
    const QString fallback = qtTrId("systemEvent.updated");
    const auto event = message.systemEvent();
    if (!event)
        return fallback;
    const QString name = event->agentName.value_or(QString()).trimmed();
    if (event->kind == SystemEvent::Kind::agentJoined) {
        if (name.isEmpty()) {
            //: System event without agent name
            //% "An agent joined the conversation"
            return qtTrId("systemEvent.agentJoinedAnonymous");
        }
        //: System event. %1 = agent name
        //% "%1 joined the conversation"
        return qtTrId("systemEvent.agentJoined").arg(name);
    }
    if (event->kind == SystemEvent::Kind::agentTransferred) {
        if (name.isEmpty()) {
            //: System event without agent name
            //% "Conversation transferred to another agent"
            return qtTrId("systemEvent.agentTransferredAnonymous");
        }
        //: System event. %1 = agent name
        //% "Conversation transferred to %1"
        return qtTrId("systemEvent.agentTransferred").arg(name);
    }
    // The rating events read as the conversation timeline words them.
    const auto line = SystemEventLine::of(*event);
    return line ? line->fullText() : fallback;
}

QString anonymousVisitorText()
{
    //: Fallback name for a visitor without name or email
    //% "Anonymous Visitor"
    return qtTrId("conversation.anonymousVisitor");
}

QString yesterdayText()
{
    //: Inbox timestamp for a message from yesterday
    //% "Yesterday"
    return qtTrId("time.yesterday");
}

QString relativeTimestampText(const std::optional<QDateTime> &date, const QDateTime &now, const QTimeZone &timeZone)
{
    if (!date || !date->isValid())
        return {};
    const auto locale = Quorvel::AppLocalization::locale();
    const QDate day = date->toTimeZone(timeZone).date();
    const QDate today = now.toTimeZone(timeZone).date();
    if (day == today)
        return LocalizedDateText::clockTime(*date, timeZone, locale);
    if (day == today.addDays(-1))
        return yesterdayText();
    if (day.year() == today.year())
        return LocalizedDateText::abbreviatedMonthDay(*date, timeZone, locale);
    return LocalizedDateText::numericDate(*date, timeZone, locale);
}

QString absoluteTimestampText(const QDateTime &date, const QTimeZone &timeZone)
{
    const auto locale = Quorvel::AppLocalization::locale();
    return LocalizedDateText::numericDate(date, timeZone, locale) + u' '
        + LocalizedDateText::clockTime(date, timeZone, locale);
}

} // namespace Kestrio::DisplayTexts

/*
 * Maps filter values to what the controls show, and to identifiers that stay the same in every
 * language. Labels go through the translation lookup at each call, while identifiers are built
 * from raw values.
 */
#include "Inbox/InboxFilterTexts.h"

#include "Controls/DisplayTexts.h"

using Quorvel::ConversationAssignmentFilter;

namespace Kestrio::InboxFilterTexts {

QString assignmentLabel(ConversationAssignmentFilter assignment)
{
    switch (assignment) {
    case ConversationAssignmentFilter::all:
        //: Assignment filter: conversations assigned to anyone
        //% "Everyone"
        return qtTrId("inbox.filter.everyone");
    case ConversationAssignmentFilter::me:
        //: Assignment filter
        //% "Assigned to me"
        return qtTrId("inbox.filter.assignedToMe");
    case ConversationAssignmentFilter::unassigned:
        //: Assignment filter: conversations with no assignee
        //% "Unassigned"
        return qtTrId("inbox.filter.unassigned");
    }
    // Reached only by a value outside the enumerators. With no default case above, the compiler
    // can warn when a new enumerator has no label.
    return Quorvel::rawValue(assignment);
}

QString statusChipLabel(const std::optional<Quorvel::ConversationStatus> &option)
{
    if (option)
        return DisplayTexts::conversationStatusLabel(*option);
    //: Status filter chip: all statuses
    //% "All"
    return qtTrId("inbox.filter.all");
}

QString statusChipIdentifier(const std::optional<Quorvel::ConversationStatus> &option)
{
    QString name = QStringLiteral("All");
    if (option) {
        const QString &raw = option->rawValue();
        // Both parts are converted, so "RESOLVED" and "resolved" both give "Resolved".
        name = raw.left(1).toUpper() + raw.mid(1).toLower();
    }
    return QStringLiteral("filterChip.") + name;
}

QString unreadCountText(qint64 count, bool isCapped)
{
    if (count < 1)
        return {};
    // A count of 99 reads "99", or "99+" when capped; the digits are not grouped or localized.
    return QString::number(count) + (isCapped ? QStringLiteral("+") : QString());
}

} // namespace Kestrio::InboxFilterTexts

#include "SavedMessages/SavedMessageRowTexts.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"

namespace Kestrio::SavedMessageRowTexts {

using Quorvel::SavedMessageStatus;

ChipKind chipKind(const SavedMessageStatus &status)
{
    if (status == SavedMessageStatus(SavedMessageStatus::open))
        return ChipKind::toDo;
    if (status == SavedMessageStatus(SavedMessageStatus::done))
        return ChipKind::done;
    return ChipKind::unknown;
}

bool isDone(const SavedMessageStatus &status)
{
    return chipKind(status) == ChipKind::done;
}

QString contactText(const Quorvel::SavedMessage &item)
{
    return item.contactDisplayName().value_or(DisplayTexts::anonymousVisitorText());
}

QString excerptText(const Quorvel::SavedMessage &item)
{
    if (auto preview = item.previewText())
        return *preview;
    //: Inbox row preview when the last message has no text
    //% "(No message content)"
    return qtTrId("inbox.noMessageContent");
}

QString bylineText(const Quorvel::SavedMessage &item, const SavedMessageStatus &status,
                   const SavedMessageCompletion &completion, const QDateTime &now, const QTimeZone &timeZone)
{
    if (!isDone(status)) {
        if (auto name = nonEmptyTrimmed(item.markedByName.value_or(QString()))) {
            //: Flagged list byline. %1 = teammate who flagged the message
            //% "Flagged by %1"
            return qtTrId("saved.byline.flaggedBy").arg(*name);
        }
        //: Small label under a flagged message without a note
        //% "Flagged"
        return qtTrId("saved.flaggedBadge");
    }
    QString byline;
    if (auto name = nonEmptyTrimmed(completion.name.value_or(QString()))) {
        //: Flagged list byline. %1 = teammate who completed the item
        //% "Done by %1"
        byline = qtTrId("saved.byline.doneBy").arg(*name);
    } else {
        //: Flagged list byline when the completer is unknown
        //% "Done"
        byline = qtTrId("saved.byline.done");
    }
    if (completion.at)
        byline += QStringLiteral(" · ") + DisplayTexts::relativeTimestampText(completion.at, now, timeZone);
    return byline;
}

} // namespace Kestrio::SavedMessageRowTexts

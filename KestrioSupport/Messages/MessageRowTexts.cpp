#include "Messages/MessageRowTexts.h"

#include "Controls/DisplayTexts.h"
#include "Messages/MessageStrings.h"
#include "QuorvelKit/Attachments/AttachmentKind.h"
#include "QuorvelKit/Attachments/FormattedByteCount.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Models/ConversationListTime.h"
#include "QuorvelKit/Models/MessageMetaLine.h"

using Quorvel::MessageMetaLine;
using Quorvel::MessageReceiptState;

namespace Kestrio::MessageRowTexts {

QString receiptLabel(const MessageReceiptState &state)
{
    if (state.isRead()) {
        //: Read receipt under an outgoing message: the visitor has read it
        //% "Read"
        return qtTrId("message.receipt.read");
    }
    //: Read receipt under an outgoing message: delivered to the visitor
    //% "Delivered"
    return qtTrId("message.receipt.delivered");
}

QString receiptAccessibleValue(const MessageReceiptState &state, const std::optional<QDateTime> &sentAt,
                               const QTimeZone &timeZone)
{
    if (state.readAt)
        return DisplayTexts::absoluteTimestampText(*state.readAt, timeZone);
    if (sentAt)
        return DisplayTexts::absoluteTimestampText(*sentAt, timeZone);
    return {};
}

QString menuHeader(const QDateTime &createdAt, const std::optional<MessageReceiptState> &receipt,
                   const QTimeZone &timeZone)
{
    QString header = DisplayTexts::absoluteTimestampText(createdAt, timeZone);
    if (receipt && receipt->readAt) {
        header += QStringLiteral(" · ") + receiptLabel(*receipt) + u' '
            + DisplayTexts::absoluteTimestampText(*receipt->readAt, timeZone);
    }
    return header;
}

std::optional<QString> timePrefix(const Quorvel::Message &message)
{
    const MessageMetaLine line(message);
    const auto *role = std::get_if<MessageMetaLine::Role>(&line.lead());
    if (!role)
        return std::nullopt;
    switch (role->kind()) {
    case MessageMetaLine::Role::Kind::visitor:
        //: Prefix before the time under a visitor's message, e.g. 'Visitor · 3h'
        //% "Visitor"
        return qtTrId("message.meta.visitor");
    case MessageMetaLine::Role::Kind::internalNote:
        //: Prefix before the time under an internal note, e.g. 'Internal note · 3h'
        //% "Internal note"
        return qtTrId("message.meta.internalNote");
    case MessageMetaLine::Role::Kind::system:
        //: Badge on a message sent by the system
        //% "System"
        return qtTrId("message.origin.system");
    case MessageMetaLine::Role::Kind::unknown:
        return role->unknownRawValue();
    }
    return std::nullopt;
}

QString metaTimeText(const Quorvel::Message &message, const QDateTime &now, const QTimeZone &timeZone)
{
    const QString age
        = Quorvel::ConversationListTime::label(message.createdAt, now, timeZone, Quorvel::AppLocalization::locale());
    const auto prefix = timePrefix(message);
    return prefix ? *prefix + QStringLiteral(" · ") + age : age;
}

QString metaTimeAccessibleText(const Quorvel::Message &message, const QTimeZone &timeZone)
{
    const QString stamp = DisplayTexts::absoluteTimestampText(message.createdAt, timeZone);
    const auto prefix = timePrefix(message);
    return prefix ? *prefix + QStringLiteral(", ") + stamp : stamp;
}

QString reportReasonLabel(Quorvel::MessageReportReason reason)
{
    switch (reason) {
    case Quorvel::MessageReportReason::harassment:
        //: Report reason: harassment or abusive language
        //% "Harassment or Abuse"
        return qtTrId("moderation.report.harassment");
    case Quorvel::MessageReportReason::spam:
        //: Report reason: spam
        //% "Spam"
        return qtTrId("moderation.report.spam");
    case Quorvel::MessageReportReason::inappropriate:
        //: Report reason: inappropriate or offensive content
        //% "Inappropriate Content"
        return qtTrId("moderation.report.inappropriate");
    case Quorvel::MessageReportReason::other:
        //: Report reason: anything else
        //% "Other"
        return qtTrId("moderation.report.other");
    }
    return {};
}

QString quoteWithoutText()
{
    //: Quote preview when the quoted message has no text (attachment only)
    //% "Attachment"
    return qtTrId("composer.reply.attachmentOnly");
}

QString attachmentAccessibleName(const Quorvel::Attachment &attachment)
{
    switch (Quorvel::attachmentKindForMIMEType(attachment.mimeType)) {
    case Quorvel::AttachmentKind::image:
        return attachment.name;
    case Quorvel::AttachmentKind::video:
        return MessageStrings::videoA11y(attachment.name, std::nullopt);
    case Quorvel::AttachmentKind::audio:
        return MessageStrings::voiceMessageA11y(attachment.name, std::nullopt);
    case Quorvel::AttachmentKind::file:
        break;
    }
    const auto size = attachment.size > 0 ? std::optional(Quorvel::formattedByteCount(attachment.size)) : std::nullopt;
    return MessageStrings::fileA11y(attachment.name, size);
}

} // namespace Kestrio::MessageRowTexts

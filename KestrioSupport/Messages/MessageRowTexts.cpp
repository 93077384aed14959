#include "Messages/MessageRowTexts.h"

#include "Controls/DisplayTexts.h"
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

QString systemSender()
{
    //: Badge on a message sent by the system
    //% "System"
    return qtTrId("message.origin.system");
}

std::optional<QString> timePrefix(const MessageMetaLine &line)
{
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
        return systemSender();
    case MessageMetaLine::Role::Kind::unknown:
        return DisplayTexts::serverWordText(role->unknownRawValue());
    }
    return std::nullopt;
}

QString metaTimeText(const std::optional<QString> &prefix, const QDateTime &createdAt, const QDateTime &now,
                     const QTimeZone &timeZone)
{
    const QString age
        = Quorvel::ConversationListTime::label(createdAt, now, timeZone, Quorvel::AppLocalization::locale());
    return prefix ? *prefix + QStringLiteral(" · ") + age : age;
}

QString metaTimeAccessibleText(const std::optional<QString> &prefix, const QDateTime &createdAt,
                               const QTimeZone &timeZone)
{
    const QString stamp = DisplayTexts::absoluteTimestampText(createdAt, timeZone);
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

} // namespace Kestrio::MessageRowTexts

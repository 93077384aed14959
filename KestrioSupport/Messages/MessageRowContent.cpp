#include "Messages/MessageRowContent.h"

#include "Controls/DisplayTexts.h"
#include "Controls/NonEmptyTrimmed.h"
#include "Controls/SystemEventLine.h"
#include "Messages/MessageRowTexts.h"
#include "QuorvelKit/Attachments/AttachmentPresentation.h"
#include "QuorvelKit/Models/MessageMetaLine.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "QuorvelKit/Models/SystemEvent.h"
#include "QuorvelKit/Models/TextDirection.h"

#include <QVariantMap>

using Quorvel::Message;
using Quorvel::MessageSenderType;

namespace Kestrio {

namespace {

void fillSystemLine(MessageRowContent &row, const Message &message)
{
    // A rating event keeps its stars apart from its sentence; every other event, readable or not,
    // is one line of text.
    if (const auto event = message.systemEvent()) {
        if (const auto line = SystemEventLine::of(*event)) {
            row.isSystemLine = true;
            row.systemLineText = line->text;
            row.systemLineStars = line->stars.value_or(QString());
            row.systemLineFullText = line->fullText();
            return;
        }
    }
    if (const auto text = DisplayTexts::systemEventText(message)) {
        row.isSystemLine = true;
        row.systemLineText = *text;
        row.systemLineFullText = *text;
    }
}

QVariantList attachmentsOf(const Message &message)
{
    QVariantList attachments;
    for (const Quorvel::Attachment &attachment : message.attachments) {
        attachments.append(QVariantMap{
            {QStringLiteral("name"), attachment.name},
            {QStringLiteral("kind"), rawValue(Quorvel::attachmentPresentationForMIMEType(attachment.mimeType))},
            {QStringLiteral("accessibleName"), MessageRowTexts::attachmentAccessibleName(attachment)},
        });
    }
    return attachments;
}

} // namespace

bool MessageRowContent::isOutgoingMessage(const Message &message)
{
    const auto known = message.senderType.known();
    return known
        && (*known == MessageSenderType::agent || *known == MessageSenderType::ai
            || *known == MessageSenderType::system);
}

MessageRowContent MessageRowContent::of(const Message &message,
                                        const std::optional<Quorvel::MessageReceiptState> &receipt,
                                        const QDateTime &now)
{
    MessageRowContent row;
    row.id = message.id;
    row.isOutgoing = isOutgoingMessage(message);
    row.isInternal = message.isInternal;
    row.menuHeader = MessageRowTexts::menuHeader(message.createdAt, receipt);
    fillSystemLine(row, message);
    if (row.isSystemLine)
        return row;

    if (message.isNotSystemEvent()) {
        if (const auto text = nonEmptyTrimmed(message.content.value_or(QString()))) {
            row.hasText = true;
            row.text = *text;
            row.isRightToLeft = Quorvel::detectTextDirection(*text) == Quorvel::TextDirection::rightToLeft;
        }
    }
    if (message.quotedMessage) {
        row.hasQuote = true;
        row.quoteText
            = Quorvel::ReplyQuote::quotedExcerpt(*message.quotedMessage).value_or(MessageRowTexts::quoteWithoutText());
    }
    row.attachments = attachmentsOf(message);
    row.canReport = message.senderType == MessageSenderType::contact && !message.isInternal;
    row.metaTimeText = MessageRowTexts::metaTimeText(message, now);
    row.metaTimeAccessibleText = MessageRowTexts::metaTimeAccessibleText(message);
    if (receipt && Quorvel::MessageMetaLine(message).showsReadReceipt()) {
        row.hasReceipt = true;
        row.isRead = receipt->isRead();
        row.receiptLabel = MessageRowTexts::receiptLabel(*receipt);
        row.receiptAccessibleValue = MessageRowTexts::receiptAccessibleValue(*receipt, message.createdAt);
    }
    return row;
}

} // namespace Kestrio

/*
 * Turns a message, its receipt state and the present time into one value that holds what its row
 * draws. A message is first tried as a system line, and only if that fails does it become a bubble
 * with text, quote, attachments, badges and time. kindOf takes the same two steps as of, so the
 * kind that picks the delegate agrees with the content's own kind.
 */
#include "Messages/MessageRowContent.h"

#include "Controls/DisplayTexts.h"
#include "Controls/SystemEventLine.h"
#include "Messages/MessageRowTexts.h"
#include "QuorvelKit/Models/ConversationListTime.h"
#include "QuorvelKit/Models/MessageMetaLine.h"
#include "QuorvelKit/Models/ReplyQuote.h"
#include "QuorvelKit/Models/SystemEvent.h"

using Quorvel::Message;
using Quorvel::MessageSenderType;

namespace Kestrio {

namespace {

// A rating event keeps its stars apart from its sentence; every other event, readable or not, is
// one line of text. Returns whether the message is drawn as a line.
bool fillSystemLine(MessageRowContent &row, const Message &message)
{
    // An event that yields no line falls through to the plain text below. If that gives nothing
    // either, the row is left unfilled and the caller treats the message as a bubble.
    if (const auto event = message.systemEvent()) {
        if (const auto line = SystemEventLine::of(*event)) {
            row.systemLineText = line->text;
            row.systemLineStars = line->stars.value_or(QString());
            row.systemLineFullText = line->fullText();
            return true;
        }
    }
    if (const auto text = DisplayTexts::systemEventText(message)) {
        row.systemLineText = *text;
        row.systemLineFullText = *text;
        return true;
    }
    return false;
}

MessageRowKind::Kind bubbleKindOf(const Message &message)
{
    // Tested before the sender, so an internal message is a note whoever wrote it.
    if (message.isInternal)
        return MessageRowKind::Note;
    const auto sender = message.senderType.known();
    if (sender == MessageSenderType::contact)
        return MessageRowKind::Visitor;
    if (sender == MessageSenderType::agent)
        return MessageRowKind::Agent;
    if (sender == MessageSenderType::ai)
        return MessageRowKind::Ai;
    return MessageRowKind::Unknown;
}

} // namespace

bool MessageRowContent::isOutgoingMessage(const Message &message)
{
    // A sender type that is not known counts as incoming.
    const auto known = message.senderType.known();
    return known
        && (*known == MessageSenderType::agent || *known == MessageSenderType::ai
            || *known == MessageSenderType::system);
}

MessageRowKind::Kind MessageRowContent::kindOf(const Message &message)
{
    // The filled row is thrown away; only whether a line could be made matters here.
    MessageRowContent line;
    return fillSystemLine(line, message) ? MessageRowKind::SystemLine : bubbleKindOf(message);
}

QString MessageRowContent::metaTimeTextAt(const QDateTime &now) const
{
    return MessageRowTexts::metaTimeText(metaTimePrefix, createdAt, now);
}

bool MessageRowContent::canBeQuoted(bool replyIsInternal) const
{
    return replyIsInternal ? quotableInNote : quotableInReply;
}

QVariantList MessageRowContent::attachmentList() const
{
    QVariantList list;
    list.reserve(attachments.size());
    for (const MessageAttachmentPiece &attachment : attachments)
        list.append(QVariant::fromValue(attachment));
    return list;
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
    row.quotableInReply = Quorvel::ReplyQuote::canQuote(message, false);
    row.quotableInNote = Quorvel::ReplyQuote::canQuote(message, true);
    // A system line ends here, so the fields below, createdAt and the time texts among them, keep
    // their defaults. The menu header and the quoting flags are set above because a line carries
    // them too.
    if (fillSystemLine(row, message)) {
        row.kind = MessageRowKind::SystemLine;
        return row;
    }

    row.kind = bubbleKindOf(message);
    row.text = MessageTextPiece::of(message);
    if (message.quotedMessage)
        row.quote = MessageQuotePiece::of(*message.quotedMessage);
    for (qsizetype index = 0; index < message.attachments.size(); ++index)
        row.attachments.append(MessageAttachmentPiece::of(message, index));
    row.canReport = message.senderType == MessageSenderType::contact && !message.isInternal;
    const Quorvel::MessageMetaLine metaLine(message);
    // The badge stays empty when the meta line leads with something else, and also when the origin
    // gives none, as for a visitor.
    if (const auto *origin = std::get_if<Quorvel::MessageOrigin>(&metaLine.lead()))
        row.originBadge = MessageOriginBadgePiece::of(*origin);
    row.aiSkip = MessageAISkipPiece::of(message);
    row.aiTrace = AITraceTarget::of(message);
    row.createdAt = message.createdAt;
    row.metaTimePrefix = MessageRowTexts::timePrefix(metaLine);
    row.metaTimeText = row.metaTimeTextAt(now);
    // Judged against the same now as the text above: only a message less than a week old has a
    // time text that must follow the minute tick.
    row.metaTimeTicks = Quorvel::ConversationListTime::bucket(message.createdAt, now).isWithinWeek();
    row.metaTimeAccessibleText = MessageRowTexts::metaTimeAccessibleText(row.metaTimePrefix, message.createdAt);
    // A receipt alone is not enough: the meta line must also call for one, or hasReceipt and its
    // texts stay unset.
    if (receipt && metaLine.showsReadReceipt()) {
        row.hasReceipt = true;
        row.isRead = receipt->isRead();
        row.receiptLabel = MessageRowTexts::receiptLabel(*receipt);
        row.receiptAccessibleValue = MessageRowTexts::receiptAccessibleValue(*receipt, message.createdAt);
    }
    return row;
}

} // namespace Kestrio

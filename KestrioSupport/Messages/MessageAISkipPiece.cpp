#include "Messages/MessageAISkipPiece.h"

#include "Controls/DisplayTexts.h"

#include <QStringList>

using Quorvel::AISkipNotice;

namespace Kestrio {

std::optional<MessageAISkipPiece> MessageAISkipPiece::of(const Quorvel::Message &message, const QTimeZone &timeZone)
{
    const std::optional<AISkipNotice> notice = message.aiSkipNotice();
    if (!notice)
        return std::nullopt;
    return MessageAISkipPiece{.tagText = tagTextOf(notice->label),
                              .needsAttention = notice->needsAttention(),
                              .detailText = detailTextOf(*notice, timeZone).value_or(QString())};
}

QString MessageAISkipPiece::tagTextOf(AISkipNotice::Label label)
{
    switch (label) {
    case AISkipNotice::Label::keywordReplied:
        //: Small tag under a visitor message: a keyword rule matched, the canned reply was sent and the AI did not run
        //% "AI skipped · keyword rule"
        return qtTrId("message.aiSkip.keywordReplied");
    case AISkipNotice::Label::offlineReplied:
        //: Small tag under a visitor message: outside business hours, the canned reply was sent and the AI did not run
        //% "AI skipped · after hours"
        return qtTrId("message.aiSkip.offlineReplied");
    case AISkipNotice::Label::keywordSilent:
        //: Warning tag under a visitor message: a keyword rule matched, but neither the canned reply nor the AI
        //: answered
        //% "AI skipped, nothing sent · keyword rule"
        return qtTrId("message.aiSkip.keywordSilent");
    case AISkipNotice::Label::offlineSilent:
        //: Warning tag under a visitor message: outside business hours, but neither the canned reply nor the AI
        //: answered
        //% "AI skipped, nothing sent · after hours"
        return qtTrId("message.aiSkip.offlineSilent");
    case AISkipNotice::Label::duplicateAnsweredByAI:
        //: Tag under a visitor message: the keyword reply was just sent so it was not repeated; the AI answered instead
        //% "Keyword reply not repeated · answered by AI"
        return qtTrId("message.aiSkip.duplicateAiRan");
    }
    return {};
}

std::optional<QString> MessageAISkipPiece::detailTextOf(const AISkipNotice &notice, const QTimeZone &timeZone)
{
    QStringList lines;
    for (const AISkipNotice::Detail &detail : notice.details) {
        switch (detail.kind) {
        case AISkipNotice::Detail::Kind::duplicateAnsweredByAI:
            //: Explanation shown after clicking the 'answered by AI' tag under a visitor message
            //% "The same keyword reply had just been sent, so it was not repeated; "
            //% "this message was handed to the AI instead."
            lines.append(qtTrId("message.aiSkip.detail.duplicateAiRan"));
            break;
        case AISkipNotice::Detail::Kind::silent:
            //: Explanation shown after clicking the 'nothing sent' tag under a visitor message
            //% "The auto-reply was suppressed as a duplicate, so the visitor received no reply at all."
            lines.append(qtTrId("message.aiSkip.detail.silent"));
            break;
        case AISkipNotice::Detail::Kind::rule:
            //: Detail under a visitor message's 'AI skipped' tag. %1 = keyword rule id
            //% "Matched rule %1"
            lines.append(qtTrId("message.aiSkip.detail.rule").arg(detail.ruleId));
            break;
        }
    }
    if (notice.recordedAt)
        lines.append(recordedText(DisplayTexts::absoluteTimestampText(*notice.recordedAt, timeZone)));
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(u'\n');
}

QString MessageAISkipPiece::recordedText(const QString &dateTime)
{
    //: Detail under a visitor message's 'AI skipped' tag. %1 = date and time the skip was recorded
    //% "Recorded %1"
    return qtTrId("message.aiSkip.detail.at").arg(dateTime);
}

} // namespace Kestrio

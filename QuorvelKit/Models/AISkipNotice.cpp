/*
 * Picks the label, tone and detail lines for a skip record by testing the AI hand-over first, then
 * a sent reply, then silence; the rule line is appended after whichever branch ran.
 */
#include "QuorvelKit/Models/AISkipNotice.h"

namespace Quorvel {

AISkipNotice AISkipNotice::of(const AISkipRecord &record)
{
    using Reason = AISkipRecord::Reason;
    const bool keyword = record.reason() == Reason::keywordRule;
    AISkipNotice notice{.label = Label::duplicateAnsweredByAI,
                        .tone = AIReplyTrace::Tone::neutral,
                        .details = {},
                        .recordedAt = record.at()};
    if (record.aiQueued()) {
        notice.details.append(Detail{Detail::Kind::duplicateAnsweredByAI, {}});
    } else if (record.replied()) {
        notice.label = keyword ? Label::keywordReplied : Label::offlineReplied;
    } else {
        // A keyword record with rule "r1", neither queued nor replied, gives keywordSilent, the
        // attention tone and the lines silent, then rule "r1".
        notice.label = keyword ? Label::keywordSilent : Label::offlineSilent;
        notice.tone = AIReplyTrace::Tone::attention;
        notice.details.append(Detail{Detail::Kind::silent, {}});
    }
    if (record.ruleId())
        notice.details.append(Detail::rule(*record.ruleId()));
    return notice;
}

} // namespace Quorvel

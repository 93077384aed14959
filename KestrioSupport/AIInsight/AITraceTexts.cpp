#include "AIInsight/AITraceTexts.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QStringList>

namespace Kestrio::AITraceTexts {

namespace {

const QString separator = QStringLiteral(" · ");

QString retrievalSkipLabel(Trace::RetrievalSkipReason reason)
{
    switch (reason) {
    case Trace::RetrievalSkipReason::smallTalk:
        //: AI trace: knowledge base not searched because the message was small talk
        //% "Skipped — small talk"
        return qtTrId("aiTrace.retrieval.skippedSmallTalk");
    case Trace::RetrievalSkipReason::ragDisabled:
        //: AI trace: knowledge base not searched because it is turned off
        //% "Skipped — knowledge base off"
        return qtTrId("aiTrace.retrieval.skippedRagDisabled");
    case Trace::RetrievalSkipReason::noQuery:
        break;
    }
    //: AI trace: knowledge base not searched because there was no question text
    //% "Skipped — nothing to search"
    return qtTrId("aiTrace.retrieval.skippedNoQuery");
}

QString keywordSearchLabel()
{
    //: AI trace: knowledge base searched by keywords because vector search was unavailable
    //% "Keyword fallback"
    return qtTrId("aiTrace.retrieval.keyword");
}

QString vectorSearchLabel()
{
    //: AI trace: knowledge base searched by vector similarity
    //% "Vector search"
    return qtTrId("aiTrace.retrieval.embedding");
}

QString refusalReasonLabel(Trace::RefusalReason reason)
{
    if (reason == Trace::RefusalReason::retrievalUnavailable) {
        //: AI trace: refused because the knowledge base could not be searched
        //% "Could not search the knowledge base"
        return qtTrId("aiTrace.refusal.retrievalUnavailable");
    }
    //: AI trace: refused because the knowledge base had nothing relevant
    //% "No evidence in the knowledge base"
    return qtTrId("aiTrace.refusal.noKnowledge");
}

QString refusalHandoffLabel(bool handedOff)
{
    if (handedOff) {
        //: AI trace: the AI refused and handed the conversation to a human
        //% "refused, handed to a human"
        return qtTrId("aiTrace.refusal.handedOff");
    }
    //: AI trace: the AI refused; handoff to humans is turned off
    //% "refused, handoff is off for this workspace"
    return qtTrId("aiTrace.refusal.noHandoff");
}

QString handoffSourceLabel(Trace::HandoffSource source)
{
    if (source == Trace::HandoffSource::groundingRefusal) {
        //: AI trace: handoff was forced because the AI had no evidence
        //% "forced by the refusal rule"
        return qtTrId("aiTrace.handoff.byRefusal");
    }
    //: AI trace: the model itself decided to hand off
    //% "decided by the model"
    return qtTrId("aiTrace.handoff.byModel");
}

QString handoffReasonLabel(const Trace::HandoffReason &reason)
{
    using Kind = Trace::HandoffReason::Kind;
    switch (reason.kind) {
    case Kind::other:
        return reason.otherText;
    case Kind::customerRequest:
        //: AI trace handoff reason
        //% "Visitor asked for a human"
        return qtTrId("aiTrace.handoff.customerRequest");
    case Kind::missingKnowledge:
        //: AI trace handoff reason
        //% "No knowledge to answer"
        return qtTrId("aiTrace.handoff.missingKnowledge");
    case Kind::unsupportedRequest:
        //: AI trace handoff reason
        //% "AI cannot perform this"
        return qtTrId("aiTrace.handoff.unsupportedRequest");
    case Kind::policyRestriction:
        //: AI trace handoff reason
        //% "Policy restriction"
        return qtTrId("aiTrace.handoff.policyRestriction");
    case Kind::toolFailure:
        //: AI trace handoff reason
        //% "Tool or provider failure"
        return qtTrId("aiTrace.handoff.toolFailure");
    case Kind::pendingClarification:
        //: AI trace handoff reason
        //% "Needs a human to keep asking"
        return qtTrId("aiTrace.handoff.pendingClarification");
    case Kind::usageLimit:
        //: AI trace handoff reason. Must not mention prices, plans, quotas or purchases.
        //% "AI usage limit reached"
        return qtTrId("aiTrace.handoff.usageLimit");
    case Kind::unspecified:
        break;
    }
    //: AI trace handoff reason
    //% "Not stated"
    return qtTrId("aiTrace.handoff.unspecified");
}

} // namespace

QString omittedLabel(qint64 count)
{
    //: AI trace: more entries existed but were not stored. %1 = count
    //% "+%1 more not recorded"
    return qtTrId("aiTrace.omitted").arg(count);
}

QString knowledgeModeLabel(Trace::KnowledgeMode mode)
{
    switch (mode) {
    case Trace::KnowledgeMode::none:
        //: AI trace: the question did not need a knowledge base lookup
        //% "No lookup needed"
        return qtTrId("aiTrace.mode.none");
    case Trace::KnowledgeMode::required:
        //: AI trace: the question is about a product fact and must be backed by the knowledge base
        //% "Product fact — evidence required"
        return qtTrId("aiTrace.mode.required");
    case Trace::KnowledgeMode::optional:
        break;
    }
    //: AI trace: knowledge base evidence is optional for this question
    //% "Optional evidence"
    return qtTrId("aiTrace.mode.optional");
}

QString passagesLabel(qint64 count)
{
    //: AI trace: number of knowledge base passages that were used. %1 = count
    //% "%1 passages"
    return qtTrId("aiTrace.retrieval.passages").arg(count);
}

QString retrievalLabel(const Trace::RetrievalOutcome &outcome)
{
    using Kind = Trace::RetrievalOutcome::Kind;
    switch (outcome.kind) {
    case Kind::skipped:
        return retrievalSkipLabel(outcome.skipReason);
    case Kind::hits:
        return (outcome.viaKeyword ? keywordSearchLabel() : vectorSearchLabel()) + separator
            + passagesLabel(outcome.chunks);
    case Kind::failed:
        //: AI trace: the knowledge base search failed
        //% "Retrieval failed"
        return qtTrId("aiTrace.retrieval.failed");
    case Kind::noMatch:
        break;
    }
    //: AI trace: the knowledge base search found nothing
    //% "No match"
    return qtTrId("aiTrace.retrieval.empty");
}

QString modelSourceLabel(Trace::ModelSource source)
{
    switch (source) {
    case Trace::ModelSource::fallback:
        //: AI trace: a fixed fallback text was sent instead of calling the model
        //% "Static fallback"
        return qtTrId("aiTrace.source.fallback");
    case Trace::ModelSource::refusal:
        //: AI trace: the model was not called because the AI refused
        //% "Not called (refused)"
        return qtTrId("aiTrace.source.refusal");
    case Trace::ModelSource::llm:
        break;
    }
    //: AI trace: a language model wrote the reply
    //% "LLM"
    return qtTrId("aiTrace.source.llm");
}

QString modelLabel(const QString &name, Trace::ModelSource source)
{
    return name.isEmpty() ? modelSourceLabel(source) : name + separator + modelSourceLabel(source);
}

QString qualityLabel(qint64 retries, bool fallbackUsed)
{
    QStringList parts;
    if (retries > 0) {
        //: AI trace: the draft was rewritten by the quality check. %1 = count
        //% "rewritten %1 times"
        parts.append(qtTrId("aiTrace.quality.retries").arg(retries));
    }
    if (fallbackUsed) {
        //: AI trace: a safe fallback wording replaced the draft
        //% "safe fallback used"
        parts.append(qtTrId("aiTrace.quality.fallbackUsed"));
    }
    if (retries == 0 && !fallbackUsed) {
        //: AI trace: the draft passed the quality check without rewrites
        //% "passed first time"
        return qtTrId("aiTrace.quality.clean");
    }
    return parts.join(separator);
}

QString refusalLabel(const Trace::Refusal &refusal)
{
    return refusalReasonLabel(refusal.reason) + separator + refusalHandoffLabel(refusal.handedOff);
}

QString handoffLabel(const Trace::Handoff &handoff)
{
    return handoffReasonLabel(handoff.reason) + separator + handoffSourceLabel(handoff.source);
}

QString stepLabel(Trace::Step step)
{
    switch (step) {
    case Trace::Step::classify:
        //: AI trace step
        //% "Classify"
        return qtTrId("aiTrace.step.classify");
    case Trace::Step::retrieve:
        //: AI trace step
        //% "Retrieve"
        return qtTrId("aiTrace.step.retrieve");
    case Trace::Step::toolCall:
        //: AI trace step
        //% "Call tools"
        return qtTrId("aiTrace.step.toolCall");
    case Trace::Step::refuse:
        //: AI trace step
        //% "Refuse"
        return qtTrId("aiTrace.step.refuse");
    case Trace::Step::generate:
        //: AI trace step
        //% "Generate"
        return qtTrId("aiTrace.step.generate");
    case Trace::Step::qualityRetry:
        //: AI trace step: draft rewritten
        //% "Retry"
        return qtTrId("aiTrace.step.qualityRetry");
    case Trace::Step::qualityFallback:
        //: AI trace step: safe fallback wording used
        //% "Safe fallback"
        return qtTrId("aiTrace.step.qualityFallback");
    case Trace::Step::handoff:
        break;
    }
    //: AI trace step
    //% "Hand off"
    return qtTrId("aiTrace.step.handoff");
}

QString stepsLabel(const QList<Trace::Step> &steps)
{
    QStringList labels;
    for (const Trace::Step step : steps)
        labels.append(stepLabel(step));
    return labels.join(QStringLiteral(" → "));
}

QString durationLabel(qint64 milliseconds)
{
    //: AI trace: how long a tool call took. %1 = milliseconds, already formatted (e.g. 1,250)
    //% "%1 ms"
    return qtTrId("aiTrace.duration.ms").arg(Quorvel::AppLocalization::locale().locale.toString(milliseconds));
}

QString tokensLabel(qint64 input, qint64 output)
{
    //: AI trace: token usage. %1 = input tokens, %2 = output tokens
    //% "in %1 · out %2"
    return qtTrId("aiTrace.tokens.value").arg(input).arg(output);
}

QString visionLabel(const Trace::Vision &vision)
{
    //: AI trace: images sent to the model. %1 = sent, %2 = attachments
    //% "%1/%2 sent"
    QStringList parts{qtTrId("aiTrace.vision.sent").arg(vision.imagesSent).arg(vision.attachments)};
    if (vision.degraded) {
        //: AI trace: sending images failed, retried without them
        //% "retried without images"
        parts.append(qtTrId("aiTrace.vision.degraded"));
    }
    if (vision.disabledReason) {
        using Kind = Trace::VisionOffReason::Kind;
        switch (vision.disabledReason->kind) {
        case Kind::platformOff:
            //: AI trace: image reading is turned off for the whole platform
            //% "off platform-wide"
            parts.append(qtTrId("aiTrace.vision.offPlatform"));
            break;
        case Kind::tenantOff:
            //: AI trace: image reading is turned off for this workspace
            //% "off for this workspace"
            parts.append(qtTrId("aiTrace.vision.offTenant"));
            break;
        case Kind::modelUnsupported:
            //: AI trace: the model cannot read images
            //% "model has no vision"
            parts.append(qtTrId("aiTrace.vision.offModel"));
            break;
        case Kind::other:
            // An empty reason would leave a bare separator.
            if (!vision.disabledReason->otherText.isEmpty())
                parts.append(vision.disabledReason->otherText);
            break;
        }
    }
    return parts.join(separator);
}

} // namespace Kestrio::AITraceTexts

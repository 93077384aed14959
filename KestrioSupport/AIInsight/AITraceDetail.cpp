#include "AIInsight/AITraceDetail.h"

#include "AIInsight/AITraceTexts.h"
#include "Controls/NonEmptyTrimmed.h"

using Quorvel::AIReplyTrace;
using Kind = Kestrio::AITraceRowKind::Kind;
using Tone = Kestrio::AITraceRowKind::Tone;

namespace Kestrio::AITraceDetail {

namespace {

AITraceRow line(Kind kind, const QString &value)
{
    return {.kind = kind, .value = value};
}

AITraceRow field(const QString &label, const QString &value, Tone tone = Tone::Neutral)
{
    return {.kind = Kind::Field, .label = label, .value = value, .tone = tone};
}

void addOverview(QList<AITraceRow> &rows, const AIReplyTrace &trace)
{
    //: Header above the overview in the AI trace sheet
    //% "How this AI reply was produced"
    rows.append(line(Kind::SectionHeader, qtTrId("aiTrace.intro")));
    //: AI trace row label: how much evidence the question needed
    //% "Knowledge need"
    rows.append(field(qtTrId("aiTrace.row.knowledgeMode"), AITraceTexts::knowledgeModeLabel(trace.knowledgeMode)));
    //: AI trace row label: knowledge base search
    //% "Retrieval"
    rows.append(field(qtTrId("aiTrace.row.retrieval"), AITraceTexts::retrievalLabel(trace.retrievalOutcome()),
                      tone(trace.retrievalTone())));
    //: AI trace row label: the language model used
    //% "Model"
    rows.append(field(qtTrId("aiTrace.row.model"), AITraceTexts::modelLabel(trace.model.name, trace.model.source),
                      trace.model.source == AIReplyTrace::ModelSource::fallback ? Tone::Attention : Tone::Neutral));
    const bool rewritten = trace.quality.retries != 0 || trace.quality.fallbackUsed;
    //: AI trace row label: whether the draft passed the quality check
    //% "Quality gate"
    rows.append(field(qtTrId("aiTrace.row.quality"),
                      AITraceTexts::qualityLabel(trace.quality.retries, trace.quality.fallbackUsed),
                      rewritten ? Tone::Attention : Tone::Neutral));
    if (trace.refusal) {
        //: AI trace row label: the AI refused to answer
        //% "Refused"
        rows.append(field(qtTrId("aiTrace.row.refusal"), AITraceTexts::refusalLabel(*trace.refusal), Tone::Attention));
    }
    if (trace.handoff) {
        //: AI trace row label: the conversation was handed to a human
        //% "Handoff"
        rows.append(field(qtTrId("aiTrace.row.handoff"), AITraceTexts::handoffLabel(*trace.handoff), Tone::Attention));
    }
}

void addCitations(QList<AITraceRow> &rows, const AIReplyTrace &trace)
{
    const bool showsQuery = trace.retrieval.ran && !trace.retrieval.query.isEmpty();
    if (!showsQuery && trace.citations.isEmpty() && trace.citationsOmitted < 1)
        return;
    //: AI trace section: knowledge base documents the reply was based on
    //% "Knowledge cited"
    rows.append(line(Kind::SectionHeader, qtTrId("aiTrace.section.citations")));
    if (showsQuery) {
        //: AI trace row label: the text used to search the knowledge base
        //% "Search query"
        AITraceRow query = field(qtTrId("aiTrace.row.query"), trace.retrieval.query);
        query.stacked = true;
        rows.append(query);
    }
    for (const AIReplyTrace::Citation &citation : trace.citations) {
        // A fixed point and three decimals whatever the language, as the server's scores read.
        rows.append({.kind = Kind::Citation,
                     .label = QString::number(citation.score, 'f', 3),
                     .value = nonEmptyTrimmed(citation.title).value_or(citation.docId)});
    }
    if (trace.citations.isEmpty() && trace.showsNoCitationsNotice()) {
        //: AI trace: the knowledge base was searched but nothing was cited
        //% "Nothing was cited for this reply."
        rows.append(line(Kind::Note, qtTrId("aiTrace.citations.none")));
    }
    if (trace.citationsOmitted >= 1)
        rows.append(line(Kind::SectionFooter, AITraceTexts::omittedLabel(trace.citationsOmitted)));
}

void addTools(QList<AITraceRow> &rows, const AIReplyTrace &trace)
{
    //: AI trace section: tools the AI called while answering
    //% "Tool calls"
    rows.append(line(Kind::SectionHeader, qtTrId("aiTrace.section.tools")));
    if (trace.tools.isEmpty()) {
        //: AI trace: the AI did not call any tools
        //% "No tool calls"
        rows.append(line(Kind::Note, qtTrId("aiTrace.tools.none")));
    }
    for (const AIReplyTrace::ToolCall &tool : trace.tools) {
        QString detail = AITraceTexts::durationLabel(tool.ms);
        if (tool.detail)
            detail += QStringLiteral(" · ") + *tool.detail;
        rows.append({.kind = Kind::Tool, .label = tool.name, .value = detail, .ok = tool.ok});
    }
    if (trace.toolsOmitted >= 1)
        rows.append(line(Kind::SectionFooter, AITraceTexts::omittedLabel(trace.toolsOmitted)));
}

void addDetails(QList<AITraceRow> &rows, const AIReplyTrace &trace)
{
    //: AI trace section: technical details
    //% "Details"
    rows.append(line(Kind::SectionHeader, qtTrId("aiTrace.section.details")));
    //: AI trace row label: token usage
    //% "Tokens"
    rows.append(field(qtTrId("aiTrace.row.tokens"),
                      AITraceTexts::tokensLabel(trace.model.inputTokens, trace.model.outputTokens)));
    if (!trace.supportState.isEmpty()) {
        //: AI trace row label: the support state the classifier detected
        //% "Detected state"
        AITraceRow state = field(qtTrId("aiTrace.row.supportState"), trace.supportState);
        state.monospaced = true;
        rows.append(state);
    }
    if (trace.vision && (trace.vision->imagesSent != 0 || trace.vision->attachments != 0)) {
        //: AI trace row label: whether images were sent to the model
        //% "Images"
        rows.append(field(qtTrId("aiTrace.row.vision"), AITraceTexts::visionLabel(*trace.vision),
                          trace.vision->degraded ? Tone::Attention : Tone::Neutral));
    }
    if (trace.retrieval.ran && trace.retrieval.cacheHit) {
        //: AI trace: the search embedding came from cache
        //% "embedding cached"
        const QString cached = qtTrId("aiTrace.retrieval.cacheHit");
        rows.append(field(qtTrId("aiTrace.row.retrieval"), cached));
    }
}

} // namespace

AITraceRowKind::Tone tone(AIReplyTrace::Tone tone)
{
    switch (tone) {
    case AIReplyTrace::Tone::good:
        return Tone::Good;
    case AIReplyTrace::Tone::attention:
        return Tone::Attention;
    case AIReplyTrace::Tone::danger:
        return Tone::Danger;
    case AIReplyTrace::Tone::neutral:
        break;
    }
    return Tone::Neutral;
}

QList<AITraceRow> rows(const AIReplyTrace &trace, const std::optional<QString> &snippet)
{
    QList<AITraceRow> rows;
    if (snippet)
        rows.append(line(Kind::Snippet, *snippet));
    addOverview(rows, trace);
    if (!trace.steps.isEmpty()) {
        //: AI trace section: pipeline steps
        //% "Steps"
        rows.append(line(Kind::SectionHeader, qtTrId("aiTrace.section.steps")));
        rows.append(line(Kind::Steps, AITraceTexts::stepsLabel(trace.steps)));
    }
    addCitations(rows, trace);
    addTools(rows, trace);
    addDetails(rows, trace);
    return rows;
}

} // namespace Kestrio::AITraceDetail

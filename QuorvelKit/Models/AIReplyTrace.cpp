/*
 * Reads the JSON trace attached to an AI reply into typed fields and sums up its search section as
 * an outcome and a tone. Each entry point ends in LenientBox::read, where only a value that is no
 * object or has the wrong version is refused as a whole. After that check, small readers take one
 * section each: a member of the wrong JSON type counts as missing, and wire texts become enum
 * values through constant tables. What a missing or unknown value turns into is decided by each
 * reader, so the same damage can give a default, drop a list entry or leave an optional section
 * empty.
 */
#include "QuorvelKit/Models/AIReplyTrace.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <utility>

namespace Quorvel {

namespace {

// Rows of enum value and wire text, searched from the top. N must equal the number of rows: too
// many rows do not compile, but too few leave blank ones at the end, whose empty text would match
// "" and give the enum's first value.
template<typename Enum, std::size_t N>
using WireTable = std::array<std::pair<Enum, QStringView>, N>;

constexpr WireTable<AIReplyTrace::Step, 8> stepTexts{{
    {AIReplyTrace::Step::classify, u"classify"},
    {AIReplyTrace::Step::retrieve, u"retrieve"},
    {AIReplyTrace::Step::toolCall, u"tool_call"},
    {AIReplyTrace::Step::refuse, u"refuse"},
    {AIReplyTrace::Step::generate, u"generate"},
    {AIReplyTrace::Step::qualityRetry, u"quality_retry"},
    {AIReplyTrace::Step::qualityFallback, u"quality_fallback"},
    {AIReplyTrace::Step::handoff, u"handoff"},
}};
constexpr WireTable<AIReplyTrace::KnowledgeMode, 3> knowledgeModeTexts{{
    {AIReplyTrace::KnowledgeMode::none, u"none"},
    {AIReplyTrace::KnowledgeMode::optional, u"optional"},
    {AIReplyTrace::KnowledgeMode::required, u"required"},
}};
constexpr WireTable<AIReplyTrace::RetrievalMethod, 3> methodTexts{{
    {AIReplyTrace::RetrievalMethod::none, u"none"},
    {AIReplyTrace::RetrievalMethod::embedding, u"embedding"},
    {AIReplyTrace::RetrievalMethod::keyword, u"keyword"},
}};
constexpr WireTable<AIReplyTrace::RetrievalSkipReason, 3> skipTexts{{
    {AIReplyTrace::RetrievalSkipReason::smallTalk, u"small_talk"},
    {AIReplyTrace::RetrievalSkipReason::ragDisabled, u"rag_disabled"},
    {AIReplyTrace::RetrievalSkipReason::noQuery, u"no_query"},
}};
constexpr WireTable<AIReplyTrace::RefusalReason, 2> refusalTexts{{
    {AIReplyTrace::RefusalReason::noRetrievedKnowledge, u"no_retrieved_knowledge"},
    {AIReplyTrace::RefusalReason::retrievalUnavailable, u"retrieval_unavailable"},
}};
constexpr WireTable<AIReplyTrace::ModelSource, 3> modelSourceTexts{{
    {AIReplyTrace::ModelSource::llm, u"llm"},
    {AIReplyTrace::ModelSource::fallback, u"fallback"},
    {AIReplyTrace::ModelSource::refusal, u"refusal"},
}};
using HandoffKind = AIReplyTrace::HandoffReason::Kind;
// Two rows share `unspecified`, so the table works only from text to value. `other` has no row on
// purpose of the lookup: finding nothing is what leads fromText to it, with the text kept.
constexpr WireTable<HandoffKind, 9> handoffTexts{{
    {HandoffKind::customerRequest, u"customer_request"},
    {HandoffKind::missingKnowledge, u"missing_knowledge"},
    {HandoffKind::unsupportedRequest, u"unsupported_request"},
    {HandoffKind::policyRestriction, u"policy_restriction"},
    {HandoffKind::toolFailure, u"tool_failure"},
    {HandoffKind::pendingClarification, u"pending_clarification"},
    {HandoffKind::usageLimit, u"usage_limit"},
    {HandoffKind::unspecified, u"unspecified"},
    {HandoffKind::unspecified, u""},
}};
using VisionKind = AIReplyTrace::VisionOffReason::Kind;
// Unlike the hand-off table this one has no row for the empty text, so "" becomes `other`.
constexpr WireTable<VisionKind, 3> visionTexts{{
    {VisionKind::platformOff, u"platform_off"},
    {VisionKind::tenantOff, u"tenant_off"},
    {VisionKind::modelUnsupported, u"model_unsupported"},
}};

// Compares whole texts with case: "tool_call" finds Step::toolCall, "Tool_Call" finds nothing. The
// caller chooses what an unknown text means.
template<typename Enum, std::size_t N>
std::optional<Enum> fromWire(const WireTable<Enum, N> &table, QStringView text)
{
    for (const auto &[value, wire] : table) {
        if (wire == text)
            return value;
    }
    return std::nullopt;
}

// Reading a member where the wrong JSON type counts as absent: the text "1" is no number, 1 is no
// Boolean.
std::optional<QString> text(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// Only a JSON true counts; a missing member, null, 1 and the text "true" all read as false.
bool flag(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

// Rejecting NaN and infinity here lets callers compare and truncate the result without checking
// again.
std::optional<double> finiteNumber(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

// Truncated toward zero; 0 when missing, not a number, or outside the 64-bit range.
qint64 lenientInteger(const QJsonObject &object, QStringView key)
{
    const std::optional<double> number = finiteNumber(object, key);
    if (!number)
        return 0;
    const double truncated = std::trunc(*number);
    constexpr double limit = 9223372036854775808.0; // 2^63
    // Converting a double outside the qint64 range is undefined, so the range is tested first. The
    // lower bound -2^63 is itself a valid qint64, while 2^63 is one above the maximum, hence "<"
    // on one side and ">=" on the other. So 3.9 gives 3, -3.9 gives -3, and 9223372036854775807
    // gives 0, because as a double it rounds up to 2^63.
    if (truncated < -limit || truncated >= limit)
        return 0;
    return static_cast<qint64>(truncated);
}

// A nested object, or none for any other value; a section that is absent takes its defaults.
std::optional<QJsonObject> section(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
}

QJsonArray array(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isArray() ? value.toArray() : QJsonArray();
}

// An empty object gives the same result as a missing section. An unknown skip text is dropped
// here, and retrievalOutcome() later puts `noQuery` in its place; an unknown method becomes
// `none`.
AIReplyTrace::Retrieval readRetrieval(const QJsonObject &object)
{
    const std::optional<QString> skipped = text(object, u"skipped");
    const std::optional<QString> method = text(object, u"method");
    return {.ran = flag(object, u"ran"),
            .skipped = skipped ? fromWire(skipTexts, *skipped) : std::nullopt,
            .method = method ? fromWire(methodTexts, *method).value_or(AIReplyTrace::RetrievalMethod::none)
                             : AIReplyTrace::RetrievalMethod::none,
            .query = text(object, u"query").value_or(QString()),
            .chunks = lenientInteger(object, u"chunks"),
            .cacheHit = flag(object, u"cacheHit"),
            .failed = flag(object, u"failed")};
}

// Elements that are not objects are skipped without being counted in citationsOmitted. An object
// with missing members is kept, with empty texts and score 0.
QList<AIReplyTrace::Citation> readCitations(const QJsonArray &elements)
{
    QList<AIReplyTrace::Citation> citations;
    for (const auto &element : elements) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        citations.append({.id = text(object, u"id").value_or(QString()),
                          .docId = text(object, u"docId").value_or(QString()),
                          .title = text(object, u"title").value_or(QString()),
                          .score = finiteNumber(object, u"score").value_or(0)});
    }
    return citations;
}

QList<AIReplyTrace::ToolCall> readTools(const QJsonArray &elements)
{
    QList<AIReplyTrace::ToolCall> tools;
    for (const auto &element : elements) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const std::optional<QString> name = text(object, u"name");
        // A call without a name is dropped, whatever else it holds; citations, by contrast, are
        // kept without their texts.
        if (!name || name->isEmpty())
            continue;
        std::optional<QString> detail = text(object, u"detail");
        // An empty detail is turned into none, so that callers have a single form of "no detail"
        // to test for.
        if (detail && detail->isEmpty())
            detail.reset();
        tools.append({.name = *name, .ok = flag(object, u"ok"), .ms = lenientInteger(object, u"ms"), .detail = detail});
    }
    return tools;
}

// Without a known reason the whole refusal is none, and its handedOff flag goes with it:
// {"reason":"new_reason","handedOff":true} leaves no refusal in the trace. The text can still be
// found in `raw`.
std::optional<AIReplyTrace::Refusal> readRefusal(const QJsonObject &object)
{
    const std::optional<QString> reasonText = text(object, u"reason");
    const auto reason = reasonText ? fromWire(refusalTexts, *reasonText) : std::nullopt;
    if (!reason)
        return std::nullopt;
    return AIReplyTrace::Refusal{.reason = *reason, .handedOff = flag(object, u"handedOff")};
}

AIReplyTrace::Handoff readHandoff(const QJsonObject &object)
{
    // A missing or non-text reason is replaced by "unspecified" before the lookup, so `other`
    // arises only from a text that was really sent. A missing source compares unequal and gives
    // `modelDirective`.
    return {.reason
            = AIReplyTrace::HandoffReason::fromText(text(object, u"reason").value_or(QStringLiteral("unspecified"))),
            .source = text(object, u"source") == u"grounding_refusal" ? AIReplyTrace::HandoffSource::groundingRefusal
                                                                      : AIReplyTrace::HandoffSource::modelDirective};
}

AIReplyTrace::Model readModel(const QJsonObject &object)
{
    const std::optional<QString> source = text(object, u"source");
    return {.name = text(object, u"name").value_or(QString()),
            .source = source ? fromWire(modelSourceTexts, *source).value_or(AIReplyTrace::ModelSource::llm)
                             : AIReplyTrace::ModelSource::llm,
            .inputTokens = lenientInteger(object, u"inputTokens"),
            .outputTokens = lenientInteger(object, u"outputTokens")};
}

AIReplyTrace::Vision readVision(const QJsonObject &object)
{
    const std::optional<QString> reason = text(object, u"disabledReason");
    // A missing reason stays none, while any text, even an unknown one, gives a value: "quota"
    // becomes `other` with otherText "quota".
    return {.imagesSent = lenientInteger(object, u"imagesSent"),
            .attachments = lenientInteger(object, u"attachments"),
            .degraded = flag(object, u"degraded"),
            .disabledReason = reason ? std::optional(AIReplyTrace::VisionOffReason::fromText(*reason)) : std::nullopt};
}

} // namespace

AIReplyTrace::HandoffReason AIReplyTrace::HandoffReason::fromText(const QString &text)
{
    if (const auto kind = fromWire(handoffTexts, text))
        return {.kind = *kind};
    return {.kind = Kind::other, .otherText = text};
}

AIReplyTrace::VisionOffReason AIReplyTrace::VisionOffReason::fromText(const QString &text)
{
    if (const auto kind = fromWire(visionTexts, text))
        return {.kind = *kind};
    return {.kind = Kind::other, .otherText = text};
}

std::optional<AIReplyTrace> AIReplyTrace::fromMetadata(const JSONValue &metadata)
{
    const std::optional<JSONValue> value = metadata[u"aiTrace"];
    return value ? fromJsonValue(*value) : std::nullopt;
}

std::optional<AIReplyTrace> AIReplyTrace::fromJsonValue(const JSONValue &value)
{
    return LenientBox::read(value.toJson()).trace;
}

AIReplyTrace::LenientBox AIReplyTrace::LenientBox::read(const QJsonValue &value)
{
    if (!value.isObject())
        return {};
    const QJsonObject object = value.toObject();
    // A missing or non-number "v" is an empty optional, which is unequal to 1.0 and so is refused
    // as well. 1 and 1.0 pass; 2, 1.5 and the text "1" do not.
    if (finiteNumber(object, u"v") != 1.0)
        return {};

    // Keeps the whole input, including keys and texts the readers below pass over. `version` is
    // left at its default of 1, which the check above has just confirmed.
    AIReplyTrace trace{.raw = JSONValue(value)};
    // Unknown steps are left out, while order and repeats stay: ["retrieve","new_step","retrieve"]
    // gives `retrieve` twice.
    for (const auto &element : array(object, u"steps")) {
        if (const auto step = element.isString() ? stepFromRawValue(element.toString()) : std::nullopt)
            trace.steps.append(*step);
    }
    if (const std::optional<QString> mode = text(object, u"knowledgeMode"))
        trace.knowledgeMode = fromWire(knowledgeModeTexts, *mode).value_or(KnowledgeMode::optional);
    trace.supportState = text(object, u"supportState").value_or(QString());
    trace.retrieval = readRetrieval(section(object, u"retrieval").value_or(QJsonObject()));
    trace.citations = readCitations(array(object, u"citations"));
    trace.citationsOmitted = lenientInteger(object, u"citationsOmitted");
    trace.tools = readTools(array(object, u"tools"));
    trace.toolsOmitted = lenientInteger(object, u"toolsOmitted");
    // Refusal, hand-off and vision stay none when their section is absent, instead of being read
    // from an empty object like retrieval and model. An empty object is not the same as absence
    // here: "handoff":{} gives a hand-off with reason `unspecified`, "vision":{} one with zero
    // counts.
    if (const auto refusal = section(object, u"refusal"))
        trace.refusal = readRefusal(*refusal);
    if (const auto handoff = section(object, u"handoff"))
        trace.handoff = readHandoff(*handoff);
    trace.model = readModel(section(object, u"model").value_or(QJsonObject()));
    const QJsonObject quality = section(object, u"quality").value_or(QJsonObject());
    trace.quality = {.retries = lenientInteger(quality, u"retries"), .fallbackUsed = flag(quality, u"fallbackUsed")};
    if (const auto vision = section(object, u"vision"))
        trace.vision = readVision(*vision);
    return {.trace = std::move(trace)};
}

AIReplyTrace::RetrievalOutcome AIReplyTrace::retrievalOutcome() const
{
    // The order of the tests decides: `ran` comes first, so a failed flag on a search that did not
    // run is ignored, and `failed` comes before the chunk count, so a failed search with 0 chunks
    // is not reported as `noMatch`.
    if (!retrieval.ran)
        return {.kind = RetrievalOutcome::Kind::skipped,
                .skipReason = retrieval.skipped.value_or(RetrievalSkipReason::noQuery)};
    if (retrieval.failed)
        return {.kind = RetrievalOutcome::Kind::failed};
    if (retrieval.chunks == 0)
        return {.kind = RetrievalOutcome::Kind::noMatch};
    return {.kind = RetrievalOutcome::Kind::hits,
            .chunks = retrieval.chunks,
            .viaKeyword = retrieval.method == RetrievalMethod::keyword};
}

// Tests in the same order as retrievalOutcome(), so colour and outcome agree; change both
// together. With a search that ran, did not fail and found 0 chunks, the knowledge mode decides:
// `required` gives `danger`, `optional` and `none` give `neutral`.
AIReplyTrace::Tone AIReplyTrace::retrievalTone() const
{
    if (!retrieval.ran)
        return Tone::neutral;
    if (retrieval.failed)
        return Tone::danger;
    if (retrieval.chunks != 0)
        return Tone::good;
    return knowledgeMode == KnowledgeMode::required ? Tone::danger : Tone::neutral;
}

bool AIReplyTrace::showsNoCitationsNotice() const
{
    // A search that failed or found nothing counts as run too. Only the citations that were read
    // matter, not citationsOmitted.
    return citations.isEmpty() && retrieval.ran;
}

std::optional<AIReplyTrace::Step> AIReplyTrace::stepFromRawValue(QStringView raw)
{
    return fromWire(stepTexts, raw);
}

} // namespace Quorvel

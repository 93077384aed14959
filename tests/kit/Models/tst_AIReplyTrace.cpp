/*
 * Feeds JSON fragments to the AI reply trace decoder and compares the typed result with a trace
 * built by hand, then checks what is derived from it: the retrieval outcome, its tone, the
 * missing-citations notice and whether a message has a trace to show. Decoding is lenient below
 * the top level: a value must be an object with version 1 to be a trace at all, but a damaged part
 * inside falls back to its default without losing the rest. Most rows give only the members after
 * "v": 1, and the helpers supply the surrounding object.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/AIReplyTrace.h"
#include "QuorvelKit/Models/AITraceAvailability.h"
#include "QuorvelKit/Models/Message.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

using Trace = AIReplyTrace;
using Outcome = AIReplyTrace::RetrievalOutcome;
using Availability = AITraceAvailability::Kind;

// The value is wrapped in an array because a JSON document has an object or an array at its top,
// and the tests also need a bare text or null to reach the decoder. For example, null becomes
// [null] and element 0 is read.
std::optional<Trace> traceFrom(const QByteArray &json)
{
    return Trace::LenientBox::read(QJsonDocument::fromJson("[" + json + "]").array().at(0)).trace;
}

//! The trace an object of "v": 1 and the given members decodes to, without its raw form.
std::optional<Trace> typedTraceFrom(const QByteArray &members)
{
    // The empty case is separate so that no comma is left before the closing brace. Members of
    // "vision": "on" give {"v": 1, "vision": "on"}.
    std::optional<Trace> trace = traceFrom(members.isEmpty() ? R"({"v": 1})" : R"({"v": 1, )" + members + "}");
    // Expected traces are built field by field and have no source JSON, so the raw form is emptied
    // before they are compared. It is checked on its own in onlyAnObjectWithVersionOneIsATrace.
    if (trace)
        trace->raw = JSONValue();
    return trace;
}

using Adjust = std::function<void(Trace &)>;

} // namespace

class TstAIReplyTrace : public QObject {
    Q_OBJECT

private slots:
    void onlyAnObjectWithVersionOneIsATrace_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("isTrace");
        QTest::newRow("v 1") << QByteArray(R"({"v": 1})") << true;
        // JSON has one number type, so 1.0 is the same version as 1.
        QTest::newRow("v 1.0") << QByteArray(R"({"v": 1.0})") << true;
        QTest::newRow("v 2") << QByteArray(R"({"v": 2})") << false;
        // Neither text nor a boolean is converted to a number, so "1" and true do not pass as
        // version 1.
        QTest::newRow("v text 1") << QByteArray(R"({"v": "1"})") << false;
        QTest::newRow("v true") << QByteArray(R"({"v": true})") << false;
        QTest::newRow("v null") << QByteArray(R"({"v": null})") << false;
        QTest::newRow("no v") << QByteArray(R"({"steps": ["classify"]})") << false;
        // An array is not unwrapped, even when its only element would be a valid trace.
        QTest::newRow("array") << QByteArray(R"([{"v": 1}])") << false;
        QTest::newRow("text") << QByteArray(R"("trace")") << false;
        QTest::newRow("null") << QByteArray("null") << false;
    }
    void onlyAnObjectWithVersionOneIsATrace()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, isTrace);
        const std::optional<Trace> trace = traceFrom(json);
        QCOMPARE(trace.has_value(), isTrace);
        if (trace) {
            QCOMPARE(trace->version, 1);
            // The raw form keeps the object as it was received, whatever the typed fields make of
            // it.
            QCOMPARE(trace->raw.toJson(), QJsonDocument::fromJson(json).object());
        }
    }

    void fromMetadataReadsTheTraceKey()
    {
        const JSONValue metadata(QJsonDocument::fromJson(R"({"aiTrace": {"v": 1, "supportState": "q"}})").object());
        QCOMPARE(Trace::fromMetadata(metadata)->supportState, u"q"_s);
        // A trace key that holds something other than an object gives no trace, and neither does
        // metadata that is not an object itself, as in the next line.
        QCOMPARE(Trace::fromMetadata(JSONValue(QJsonDocument::fromJson(R"({"aiTrace": 3})").object())), std::nullopt);
        QCOMPARE(Trace::fromMetadata(JSONValue(QJsonValue(u"aiTrace"_s))), std::nullopt);
    }

    // Each damaged or unknown part costs only itself and takes its stated default.
    void decodesEachPartLeniently_data()
    {
        QTest::addColumn<QByteArray>("members");
        // Each row holds a function that changes a default Trace, so it states only the fields
        // that should differ. An empty function means that the input leaves every default in
        // place.
        QTest::addColumn<Adjust>("expected");
        QTest::newRow("only v: every default") << QByteArray() << Adjust([](Trace &) {});
        // The number, the null and the unknown name kb_search are dropped. The other three keep
        // their order, and classify appears twice because repeats are not merged.
        QTest::newRow("steps: bad elements dropped, duplicates kept")
            << QByteArray(R"("steps": ["classify", 3, "kb_search", "generate", null, "classify"])")
            << Adjust([](Trace &t) {
                   t.steps = {Trace::Step::classify, Trace::Step::generate, Trace::Step::classify};
               });
        QTest::newRow("steps: not an array") << QByteArray(R"("steps": "classify")") << Adjust([](Trace &) {});
        QTest::newRow("knowledgeMode none") << QByteArray(R"("knowledgeMode": "none")")
                                            << Adjust([](Trace &t) { t.knowledgeMode = Trace::KnowledgeMode::none; });
        // Names are matched with their case: "required" is a known mode, while "REQUIRED" falls
        // back to the default.
        QTest::newRow("knowledgeMode unknown")
            << QByteArray(R"("knowledgeMode": "REQUIRED")") << Adjust([](Trace &) {});
        // The text and the null are dropped, but an object is kept even when nothing in it is
        // usable. In the last one score is a text and id a number, so both fields stay at their
        // defaults.
        QTest::newRow("citations: objects only")
            << QByteArray(R"("citations": [{"title": "A"}, "B", null, {"score": "0.5", "id": 7}])")
            << Adjust([](Trace &t) {
                   t.citations = {{.title = u"A"_s}, {}};
               });
        // An empty or missing name drops the entry, while a single space counts as a name because
        // it is not trimmed. An empty detail leaves that field at its default, and 12.7 ms is cut
        // to 12.
        QTest::newRow("tools: a name is required") << QByteArray(
            R"("tools": [{"name": ""}, {"ok": true}, {"name": "search", "detail": ""}, {"name": " ", "ok": true, "ms": 12.7, "detail": "x"}])")
                                                   << Adjust([](Trace &t) {
                                                          t.tools = {
                                                              {.name = u"search"_s},
                                                              {.name = u" "_s, .ok = true, .ms = 12, .detail = u"x"_s}};
                                                      });
        // A count given as text is not parsed, so "1" leaves toolsOmitted at its default while its
        // neighbour is still read.
        QTest::newRow("omitted counts") << QByteArray(R"("citationsOmitted": 2, "toolsOmitted": "1")")
                                        << Adjust([](Trace &t) { t.citationsOmitted = 2; });
        // A refusal means nothing without a known reason, so the whole part is dropped although
        // handedOff is valid.
        QTest::newRow("refusal: unknown reason drops it")
            << QByteArray(R"("refusal": {"reason": "no_knowledge", "handedOff": true})") << Adjust([](Trace &) {});
        QTest::newRow("refusal: handedOff defaults to false")
            << QByteArray(R"("refusal": {"reason": "retrieval_unavailable"})") << Adjust([](Trace &t) {
                   t.refusal = Trace::Refusal{.reason = Trace::RefusalReason::retrievalUnavailable};
               });
        // Presence alone counts: an empty object still gives a handoff with default fields, unlike
        // a refusal, which needs its reason.
        QTest::newRow("handoff: empty object")
            << QByteArray(R"("handoff": {})") << Adjust([](Trace &t) { t.handoff = Trace::Handoff{}; });
        // An empty reason and an unknown source each fall back, so the result equals that of the
        // empty object.
        QTest::newRow("handoff: empty reason, other source")
            << QByteArray(R"("handoff": {"reason": "", "source": "model"})")
            << Adjust([](Trace &t) { t.handoff = Trace::Handoff{}; });
        // A reason outside the known ones is kept word for word, capital included, so that it is
        // not lost. Known reasons set only the kind, as the usage_limit row shows.
        QTest::newRow("handoff: unknown reason kept, grounding refusal")
            << QByteArray(R"("handoff": {"reason": "Budget", "source": "grounding_refusal"})") << Adjust([](Trace &t) {
                   t.handoff
                       = Trace::Handoff{.reason = {.kind = Trace::HandoffReason::Kind::other, .otherText = u"Budget"_s},
                                        .source = Trace::HandoffSource::groundingRefusal};
               });
        QTest::newRow("handoff: a known reason")
            << QByteArray(R"("handoff": {"reason": "usage_limit"})") << Adjust([](Trace &t) {
                   t.handoff = Trace::Handoff{.reason = {.kind = Trace::HandoffReason::Kind::usageLimit}};
               });
        // An empty reason is treated differently from the handoff: here it still counts as a
        // reason and gives a default VisionOffReason. Only a null, as in the next row, leaves
        // disabledReason unset.
        QTest::newRow("vision: empty reason kept as other")
            << QByteArray(R"("vision": {"imagesSent": 1, "attachments": 3, "degraded": true, "disabledReason": ""})")
            << Adjust([](Trace &t) {
                   t.vision = Trace::Vision{
                       .imagesSent = 1, .attachments = 3, .degraded = true, .disabledReason = Trace::VisionOffReason{}};
               });
        QTest::newRow("vision: null reason") << QByteArray(R"("vision": {"disabledReason": null})")
                                             << Adjust([](Trace &t) { t.vision = Trace::Vision{}; });
        QTest::newRow("vision: tenant off")
            << QByteArray(R"("vision": {"disabledReason": "tenant_off"})") << Adjust([](Trace &t) {
                   t.vision = Trace::Vision{.disabledReason
                                            = Trace::VisionOffReason{.kind = Trace::VisionOffReason::Kind::tenantOff}};
               });
        // A part of the wrong type is as good as absent, so no vision section appears.
        QTest::newRow("vision: a text") << QByteArray(R"("vision": "on")") << Adjust([](Trace &) {});
        // Fractions are cut toward zero: 3.9 gives 3, and -2.5 in the next row gives -2, where
        // rounding down would give -3. Negative counts are not clamped.
        QTest::newRow("chunks 3.9") << QByteArray(R"("retrieval": {"chunks": 3.9})")
                                    << Adjust([](Trace &t) { t.retrieval.chunks = 3; });
        QTest::newRow("chunks -2.5") << QByteArray(R"("retrieval": {"chunks": -2.5})")
                                     << Adjust([](Trace &t) { t.retrieval.chunks = -2; });
        QTest::newRow("chunks text") << QByteArray(R"("retrieval": {"chunks": "3"})") << Adjust([](Trace &) {});
        // The number is too large for an integer, so the default is used instead of an overflowing
        // conversion.
        QTest::newRow("chunks 1e30") << QByteArray(R"("retrieval": {"chunks": 1e30})") << Adjust([](Trace &) {});
        // cacheHit is the number 1 and not a boolean, so it keeps its default and is missing from
        // the expected value. The fields around it are still read.
        QTest::newRow("retrieval fields") << QByteArray(
            R"("retrieval": {"ran": true, "skipped": "rag_disabled", "method": "keyword", "query": "q", "cacheHit": 1, "failed": true})")
                                          << Adjust([](Trace &t) {
                                                 t.retrieval = {.ran = true,
                                                                .skipped = Trace::RetrievalSkipReason::ragDisabled,
                                                                .method = Trace::RetrievalMethod::keyword,
                                                                .query = u"q"_s,
                                                                .failed = true};
                                             });
        // Unknown names fall back one by one and do not make the retrieval section fail.
        QTest::newRow("retrieval unknown method and reason")
            << QByteArray(R"("retrieval": {"skipped": "chit_chat", "method": "vector"})") << Adjust([](Trace &) {});
        QTest::newRow("model and quality") << QByteArray(
            R"("model": {"name": "m", "source": "fallback", "inputTokens": 10, "outputTokens": 2.5}, "quality": {"retries": 2, "fallbackUsed": true})")
                                           << Adjust([](Trace &t) {
                                                  t.model = {.name = u"m"_s,
                                                             .source = Trace::ModelSource::fallback,
                                                             .inputTokens = 10,
                                                             .outputTokens = 2};
                                                  t.quality = {.retries = 2, .fallbackUsed = true};
                                              });
        // The unknown source costs only that field, while quality and retrieval are not objects
        // and so keep all their defaults.
        QTest::newRow("model: unknown source, sections not objects")
            << QByteArray(R"("model": {"source": "gpt"}, "quality": [1], "retrieval": 5)") << Adjust([](Trace &) {});
    }
    void decodesEachPartLeniently()
    {
        QFETCH(QByteArray, members);
        QFETCH(Adjust, expected);
        // Starting from a default Trace also ties the defaults to the decoder: the row with only v
        // demands that both are equal, version included.
        Trace trace;
        expected(trace);
        // The expected trace is wrapped in an optional so that a failed decode shows as a mismatch
        // and an empty optional is not dereferenced.
        QCOMPARE(typedTraceFrom(members), std::optional(trace));
    }

    void derivesTheRetrievalRow_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Trace::Tone>("tone");
        QTest::addColumn<bool>("noCitationsNotice");
        // A retrieval that neither ran nor gave a reason is shown as skipped for want of a query.
        QTest::newRow("not run, no reason")
            << QByteArray()
            << Outcome{.kind = Outcome::Kind::skipped, .skipReason = Trace::RetrievalSkipReason::noQuery}
            << Trace::Tone::neutral << false;
        // Chunks count only once retrieval has run: the 3 here is ignored and does not show up in
        // the outcome.
        QTest::newRow("not run, small talk")
            << QByteArray(R"("retrieval": {"skipped": "small_talk", "chunks": 3})")
            << Outcome{.kind = Outcome::Kind::skipped, .skipReason = Trace::RetrievalSkipReason::smallTalk}
            << Trace::Tone::neutral << false;
        // Failure outranks hits: five chunks are reported, yet the outcome is failed and carries
        // no count.
        QTest::newRow("failed with chunks") << QByteArray(R"("retrieval": {"ran": true, "failed": true, "chunks": 5})")
                                            << Outcome{.kind = Outcome::Kind::failed} << Trace::Tone::danger << true;
        QTest::newRow("no match") << QByteArray(R"("retrieval": {"ran": true})")
                                  << Outcome{.kind = Outcome::Kind::noMatch} << Trace::Tone::neutral << true;
        // Finding nothing is neutral by default, as in the row above, but becomes danger when the
        // knowledge mode requires evidence.
        QTest::newRow("no match, evidence required")
            << QByteArray(R"("knowledgeMode": "required", "retrieval": {"ran": true})")
            << Outcome{.kind = Outcome::Kind::noMatch} << Trace::Tone::danger << true;
        // One citation is enough to suppress the notice, even an empty object, since the decoder
        // keeps it.
        QTest::newRow("keyword hits") << QByteArray(
            R"("retrieval": {"ran": true, "chunks": 4, "method": "keyword"}, "citations": [{}])")
                                      << Outcome{.kind = Outcome::Kind::hits, .chunks = 4, .viaKeyword = true}
                                      << Trace::Tone::good << false;
        // Tone and notice are independent: two chunks make the tone good, yet the notice shows
        // because nothing was cited. A method other than keyword leaves viaKeyword at its default.
        QTest::newRow("vector hits, nothing cited")
            << QByteArray(R"("retrieval": {"ran": true, "chunks": 2, "method": "embedding"})")
            << Outcome{.kind = Outcome::Kind::hits, .chunks = 2} << Trace::Tone::good << true;
    }
    void derivesTheRetrievalRow()
    {
        QFETCH(QByteArray, members);
        QFETCH(Outcome, outcome);
        QFETCH(Trace::Tone, tone);
        QFETCH(bool, noCitationsNotice);
        // Each row decodes to a trace, since the helper adds version 1 and damaged members cannot
        // reject the whole, so the optional can be dereferenced here.
        const Trace trace = *typedTraceFrom(members);
        QCOMPARE(trace.retrievalOutcome(), outcome);
        QCOMPARE(trace.retrievalTone(), tone);
        QCOMPARE(trace.showsNoCitationsNotice(), noCitationsNotice);
    }

    void availability_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("hasTrace");
        QTest::addColumn<bool>("metadataIncluded");
        QTest::addColumn<std::optional<QString>>("autoKind");
        QTest::addColumn<Availability>("availability");
        // Qt Test checks that a streamed value has exactly the type of its column, so a bare
        // std::nullopt would not do.
        const std::optional<QString> none;
        // The sender is decisive: a trace on an agent's message is still not offered.
        QTest::newRow("agent with a trace") << u"AGENT"_s << true << true << none << Availability::none;
        QTest::newRow("visitor") << u"CONTACT"_s << false << false << none << Availability::none;
        QTest::newRow("AI with a trace") << u"AI"_s << true << true << none << Availability::available;
        // Metadata that has arrived without a trace settles the matter, so there is nothing to
        // fetch. Only while metadata is absent, as in the next row, can a fetch still bring one.
        QTest::newRow("AI, metadata without trace") << u"AI"_s << false << true << none << Availability::none;
        QTest::newRow("AI live") << u"AI"_s << false << false << none << Availability::needsFetch;
        // An unknown automatic kind does not rule a trace out, so the message is treated like one
        // without a kind.
        QTest::newRow("AI live, unknown kind")
            << u"AI"_s << false << false << std::optional(u"SMART"_s) << Availability::needsFetch;
        // The kind is compared after trimming and without regard to case, so " faq \n" counts as
        // FAQ, a reply that has no trace to fetch.
        QTest::newRow("FAQ reply padded")
            << u"AI"_s << false << false << std::optional(u" faq \n"_s) << Availability::none;
        QTest::newRow("keyword reply") << u"AI"_s << false << false << std::optional(u"KEYWORD"_s)
                                       << Availability::none;
        // The sender type gets no such leniency: "ai" is not taken for "AI".
        QTest::newRow("lower-case ai") << u"ai"_s << false << false << none << Availability::none;
    }
    void availability()
    {
        QFETCH(QString, senderType);
        QFETCH(bool, hasTrace);
        QFETCH(bool, metadataIncluded);
        QFETCH(std::optional<QString>, autoKind);
        QFETCH(Availability, availability);
        Message message;
        message.senderType = MessageSenderType(senderType);
        message.metadataIncluded = metadataIncluded;
        message.autoKind = autoKind;
        if (hasTrace)
            message.aiTrace = traceFrom(R"({"v": 1})");
        const AITraceAvailability result = message.aiTraceAvailability();
        QCOMPARE(result.kind, availability);
        // The trace is handed on only with the available kind. In the agent row the message holds
        // one, but the result must stay empty.
        QCOMPARE(result.trace, availability == Availability::available ? message.aiTrace : std::nullopt);
    }
};

// This object is built during static initialisation, so the test class is registered without a
// call from elsewhere in the file.
static const Registration<TstAIReplyTrace> registeredAIReplyTrace{"AIReplyTrace"};
#include "tst_AIReplyTrace.moc"

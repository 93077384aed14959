/*
 * Turns traces and single trace values into English text and compares them with the words the
 * sheet should show. Small JSON fragments become traces, the detail builder turns those into rows,
 * and the rows are flattened to one string each, so that a whole sheet can be compared as a list.
 * The expected side is built by helpers that write the same string format, so a change to the
 * flattening has to be made in both. Tables cover single labels and sparse traces, and one large
 * trace fixes the complete order of rows. The tests expect English, which is put back after each
 * of them.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "AIInsight/AITraceDetail.h"
#include "AIInsight/AITraceTexts.h"

#include "QuorvelKit/Localization/AppLocalization.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Quorvel::AIReplyTrace;
using Kind = Kestrio::AITraceRowKind::Kind;
using Tone = Kestrio::AITraceRowKind::Tone;
namespace Texts = Kestrio::AITraceTexts;

namespace {

// Takes the members of a JSON object without its braces and puts the version member in front.
// Empty input has its own form because a trailing comma would make the JSON invalid. The result is
// dereferenced unchecked, so the members must form a trace the reader accepts.
AIReplyTrace traceFrom(const QByteArray &members)
{
    const QByteArray json = members.isEmpty() ? R"({"v": 1})" : R"({"v": 1, )" + members + "}";
    return *AIReplyTrace::LenientBox::read(QJsonDocument::fromJson(json).object()).trace;
}

//! The rows as "kind|label|value|tone" lines, for comparing whole sheets.
QStringList linesOf(const QList<Kestrio::AITraceRow> &rows)
{
    QStringList lines;
    for (const Kestrio::AITraceRow &row : rows) {
        QString line = QString::number(row.kind) + u'|' + row.label + u'|' + row.value;
        // Tone and layout flags are written for field rows alone, with stacked before mono. A row
        // of another kind that carries a tone or flag therefore compares equal to one without.
        if (row.kind == Kind::Field)
            line += u'|' + QString::number(row.tone) + (row.stacked ? u"|stacked"_s : QString())
                + (row.monospaced ? u"|mono"_s : QString());
        // Tool rows end in their outcome, so a failed call differs from a successful one with the
        // same text.
        if (row.kind == Kind::Tool)
            line += row.ok ? u"|ok"_s : u"|failed"_s;
        lines.append(line);
    }
    return lines;
}

QString header(const QString &text)
{
    // A header has no label, which leaves the two bars next to each other, just as linesOf writes
    // a row with an empty label.
    return QString::number(Kind::SectionHeader) + u"||"_s + text;
}

QString field(const QString &label, const QString &value, Tone tone = Tone::Neutral, const QString &extra = {})
{
    // The extra part brings its own leading bar, as in "|stacked" or "|mono", because it is
    // appended as it is.
    return QString::number(Kind::Field) + u'|' + label + u'|' + value + u'|' + QString::number(tone) + extra;
}

QString plain(Kind kind, const QString &value)
{
    // For kinds that have a value but neither label nor tone, such as snippets, steps, notes and
    // section footers.
    return QString::number(kind) + u"||"_s + value;
}

} // namespace

// The words of the AI trace sheet: each value of a trace as its English text, and which lines the
// sheet shows for a trace, in which order and colour.
class TstAITraceTexts : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }
    // One test switches the app to French. Without this the tests after it would get French number
    // grouping and texts.
    void cleanup() { Quorvel::AppLocalization::apply(Quorvel::AppLanguage::english); }

    // The labels are computed while the table is filled, so labels() only compares two finished
    // strings per row.
    void labels_data()
    {
        using Outcome = AIReplyTrace::RetrievalOutcome;
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("keyword hits") << Texts::retrievalLabel(
            {.kind = Outcome::Kind::hits, .chunks = 4, .viaKeyword = true})
                                      << u"Keyword fallback · 4 passages"_s;
        // With viaKeyword left out the hits count as a vector search. The text has a single form
        // for the number, so one hit reads "1 passages".
        QTest::newRow("vector hits") << Texts::retrievalLabel({.kind = Outcome::Kind::hits, .chunks = 1})
                                     << u"Vector search · 1 passages"_s;
        // A trace without a retrieval member still yields an outcome: skipped, with the general
        // reason.
        QTest::newRow("skipped, no reason")
            << Texts::retrievalLabel(traceFrom({}).retrievalOutcome()) << u"Skipped — nothing to search"_s;
        QTest::newRow("failed") << Texts::retrievalLabel({.kind = Outcome::Kind::failed}) << u"Retrieval failed"_s;
        // Without a name the source stands alone, with no separator in front. With a name the two
        // are joined by a dot.
        QTest::newRow("model without name") << Texts::modelLabel({}, AIReplyTrace::ModelSource::llm) << u"LLM"_s;
        QTest::newRow("model with name") << Texts::modelLabel(u"helper"_s, AIReplyTrace::ModelSource::fallback)
                                         << u"helper · Static fallback"_s;
        QTest::newRow("quality clean") << Texts::qualityLabel(0, false) << u"passed first time"_s;
        QTest::newRow("quality rewritten, fallback")
            << Texts::qualityLabel(2, true) << u"rewritten 2 times · safe fallback used"_s;
        // The fallback replaces "passed first time" even at zero retries, so the two never appear
        // together here.
        QTest::newRow("quality fallback only") << Texts::qualityLabel(0, true) << u"safe fallback used"_s;
        QTest::newRow("refusal handed off")
            << Texts::refusalLabel({.reason = AIReplyTrace::RefusalReason::noRetrievedKnowledge, .handedOff = true})
            << u"No evidence in the knowledge base · refused, handed to a human"_s;
        // An unknown reason is kept character for character, markup included. With no source
        // given, the handoff counts as decided by the model.
        QTest::newRow("handoff, unknown reason as sent")
            << Texts::handoffLabel({.reason = AIReplyTrace::HandoffReason::fromText(u"<b>budget</b>"_s)})
            << u"<b>budget</b> · decided by the model"_s;
        QTest::newRow("handoff by refusal")
            << Texts::handoffLabel({.reason = AIReplyTrace::HandoffReason::fromText(u""_s),
                                    .source = AIReplyTrace::HandoffSource::groundingRefusal})
            << u"Not stated · forced by the refusal rule"_s;
        // Steps keep the order they are given in and are joined by arrows.
        QTest::newRow("steps") << Texts::stepsLabel(
            {AIReplyTrace::Step::classify, AIReplyTrace::Step::qualityRetry, AIReplyTrace::Step::handoff})
                               << u"Classify → Retry → Hand off"_s;
        // Token counts are written without grouping, unlike durations: 1200 stays "1200", while
        // 1250 ms becomes "1,250 ms".
        QTest::newRow("tokens") << Texts::tokensLabel(1200, 48) << u"in 1200 · out 48"_s;
        // The parts follow a fixed order: images sent out of attachments, then the retry without
        // images, then the reason images were off. A part that does not apply is left out along
        // with its separator, as the next row shows.
        QTest::newRow("vision") << Texts::visionLabel(
            {.imagesSent = 1,
             .attachments = 3,
             .degraded = true,
             .disabledReason = AIReplyTrace::VisionOffReason{.kind = AIReplyTrace::VisionOffReason::Kind::tenantOff}})
                                << u"1/3 sent · retried without images · off for this workspace"_s;
        QTest::newRow("vision, raw reason") << Texts::visionLabel(
            {.imagesSent = 2, .attachments = 2, .disabledReason = AIReplyTrace::VisionOffReason::fromText(u"beta"_s)})
                                            << u"2/2 sent · beta"_s;
        QTest::newRow("omitted") << Texts::omittedLabel(2) << u"+2 more not recorded"_s;
        QTest::newRow("duration grouped") << Texts::durationLabel(1250) << u"1,250 ms"_s;
    }
    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(label, expected);
    }

    // The expected number comes from QLocale and not from a literal, because the French grouping
    // character is a special space that depends on Qt's locale data. The unit stays "ms".
    void durationsFollowTheAppLanguage()
    {
        Quorvel::AppLocalization::apply(Quorvel::AppLanguage::french);
        QCOMPARE(Texts::durationLabel(12500), QLocale(QLocale::French).toString(12500) + u" ms"_s);
    }

    // A full trace shows every section; the reply's snippet comes first.
    void aFullTrace()
    {
        // The values are chosen for their edge cases. The first citation's title is blank, so its
        // document id is shown, and 0.87654 is rounded to 0.877. The carrier call says nothing
        // about success and counts as failed, and having no detail it shows its duration alone.
        // The refusal does not say it was handed off, so its text names the handoff as off.
        const AIReplyTrace trace = traceFrom(
            R"("steps": ["classify", "retrieve", "tool_call", "generate"], "knowledgeMode": "required",
               "supportState": "order_status",
               "retrieval": {"ran": true, "method": "keyword", "query": "where is my order", "chunks": 4, "cacheHit": true},
               "citations": [{"title": "  ", "docId": "kb-12", "score": 0.87654}, {"title": "Tracking", "score": 0.5}],
               "citationsOmitted": 2,
               "tools": [{"name": "order_lookup", "ok": true, "ms": 1250, "detail": "1 order found"}, {"name": "carrier", "ms": 30}],
               "toolsOmitted": 1,
               "refusal": {"reason": "retrieval_unavailable"},
               "handoff": {"reason": "tool_failure"},
               "model": {"name": "helper", "source": "fallback", "inputTokens": 2210, "outputTokens": 96},
               "quality": {"retries": 1},
               "vision": {"imagesSent": 1, "attachments": 3, "degraded": true})");
        // The whole list is compared, so order, tones and the absence of extra rows are all fixed
        // here. Retrieval appears twice on purpose: its outcome near the top and the cached
        // embedding under the details.
        QCOMPARE(linesOf(Kestrio::AITraceDetail::rows(trace, u"Your parcel left the depot."_s)),
                 (QStringList{
                     plain(Kind::Snippet, u"Your parcel left the depot."_s),
                     header(u"How this AI reply was produced"_s),
                     field(u"Knowledge need"_s, u"Product fact — evidence required"_s),
                     field(u"Retrieval"_s, u"Keyword fallback · 4 passages"_s, Tone::Good),
                     field(u"Model"_s, u"helper · Static fallback"_s, Tone::Attention),
                     field(u"Quality gate"_s, u"rewritten 1 times"_s, Tone::Attention),
                     field(u"Refused"_s,
                           u"Could not search the knowledge base · refused, handoff is off for this workspace"_s,
                           Tone::Attention),
                     field(u"Handoff"_s, u"Tool or provider failure · decided by the model"_s, Tone::Attention),
                     header(u"Steps"_s),
                     plain(Kind::Steps, u"Classify → Retrieve → Call tools → Generate"_s),
                     header(u"Knowledge cited"_s),
                     field(u"Search query"_s, u"where is my order"_s, Tone::Neutral, u"|stacked"_s),
                     QString::number(Kind::Citation) + u"|0.877|kb-12"_s,
                     QString::number(Kind::Citation) + u"|0.500|Tracking"_s,
                     plain(Kind::SectionFooter, u"+2 more not recorded"_s),
                     header(u"Tool calls"_s),
                     QString::number(Kind::Tool) + u"|order_lookup|1,250 ms · 1 order found|ok"_s,
                     QString::number(Kind::Tool) + u"|carrier|30 ms|failed"_s,
                     plain(Kind::SectionFooter, u"+1 more not recorded"_s),
                     header(u"Details"_s),
                     field(u"Tokens"_s, u"in 2210 · out 96"_s),
                     field(u"Detected state"_s, u"order_status"_s, Tone::Neutral, u"|mono"_s),
                     field(u"Images"_s, u"1/3 sent · retried without images"_s, Tone::Attention),
                     field(u"Retrieval"_s, u"embedding cached"_s),
                 }));
    }

    // Sections present only under their conditions.
    void sparseTraces_data()
    {
        // An empty citationLines means that the section, header included, must be missing.
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<QStringList>("citationLines");
        QTest::addColumn<bool>("hasSteps");
        QTest::addColumn<bool>("hasImages");
        QTest::newRow("only v") << QByteArray() << QStringList() << false << false;
        // A search that ran and cited nothing keeps the section, with its query and a note in
        // place of the citations.
        QTest::newRow("searched, nothing cited")
            << QByteArray(R"("retrieval": {"ran": true, "query": "q"}, "steps": ["retrieve"])")
            << QStringList{header(u"Knowledge cited"_s), field(u"Search query"_s, u"q"_s, Tone::Neutral, u"|stacked"_s),
                           plain(Kind::Note, u"Nothing was cited for this reply."_s)}
            << true << false;
        // Omitted citations alone bring the section back with just its footer, and the note about
        // nothing cited stays away. A reason for images being off adds no Images line when there
        // were no attachments.
        QTest::newRow("only omitted citations")
            << QByteArray(R"("citationsOmitted": 2, "vision": {"disabledReason": "platform_off"})")
            << QStringList{header(u"Knowledge cited"_s), plain(Kind::SectionFooter, u"+2 more not recorded"_s)} << false
            << false;
        // A query counts only if the search ran, so here it brings no section. One attachment is
        // enough for the Images line, even with none sent.
        QTest::newRow("query without a search")
            << QByteArray(R"("retrieval": {"query": "q"}, "vision": {"attachments": 1})") << QStringList() << false
            << true;
    }
    void sparseTraces()
    {
        QFETCH(QByteArray, members);
        QFETCH(QStringList, citationLines);
        QFETCH(bool, hasSteps);
        QFETCH(bool, hasImages);
        const QStringList lines = linesOf(Kestrio::AITraceDetail::rows(traceFrom(members), std::nullopt));
        QCOMPARE(lines.contains(header(u"Steps"_s)), hasSteps);
        // The bars on both sides make this match the label and not a value that happens to contain
        // the word.
        QCOMPARE(lines.filter(u"|Images|"_s).size(), hasImages ? 1 : 0);
        // The section is cut out from its own header up to the tool calls header, which relies on
        // the two sections being neighbours. A missing section gives index -1 and counts as an
        // empty list.
        const qsizetype from = lines.indexOf(header(u"Knowledge cited"_s));
        const qsizetype to = lines.indexOf(header(u"Tool calls"_s));
        QCOMPARE(from < 0 ? QStringList() : lines.mid(from, to - from), citationLines);
        // The overview, tool calls and details are always there; "No tool calls" says why it is empty.
        QVERIFY(lines.contains(header(u"How this AI reply was produced"_s)));
        // None of the rows in the table has tools, so the note must come directly after the
        // header.
        QCOMPARE(lines.at(to + 1), plain(Kind::Note, u"No tool calls"_s));
        QVERIFY(lines.contains(header(u"Details"_s)));
        // No snippet was passed in, so none may lead the list. The bar after the number keeps a
        // longer kind number with the same first digits from matching.
        QVERIFY(!lines.constFirst().startsWith(QString::number(Kind::Snippet) + u'|'));
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included below it.
static const Kestrio::Testing::Registration<TstAITraceTexts> registeredAITraceTexts{"AITraceTexts"};
#include "tst_AITraceTexts.moc"

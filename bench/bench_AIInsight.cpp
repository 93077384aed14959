// The AI insight's own work: decoding 1,000 traces of every part (as a conversation's pages carry
// them), against the target of 20 ms for all; and a 4,000-character reply streamed as 400 deltas
// into a conversation's tracker (the list model the bubbles draw), with the worst and the median
// time of one delta against the target of 1 ms. Drawing the bubble is not measured here. Run it from
// a Release build.

#include "AIInsight/AIStreamingTracker.h"
#include "QuorvelKit/Models/AIReplyTrace.h"

#include "Median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int traceCount = 1000;
constexpr int replyLength = 4000;
// Must divide replyLength evenly: the pieces are cut by integer division, so a remainder would
// never be streamed.
constexpr int deltaCount = 400;

// The index changes only the cited document ids: trace 0 cites kb-0 to kb-4 and trace 1 cites kb-1
// to kb-5. The scores run from 0.5 to 0.9 within each trace.
QJsonObject fullTrace(int index)
{
    QJsonArray citations;
    for (int citation = 0; citation < 5; ++citation)
        citations.append(QJsonObject{{u"id"_s, u"cit-%1"_s.arg(citation)},
                                     {u"docId"_s, u"kb-%1"_s.arg(index + citation)},
                                     {u"title"_s, u"Help centre article %1"_s.arg(citation)},
                                     {u"score"_s, 0.5 + citation / 10.0}});
    return QJsonObject{
        {u"v"_s, 1},
        {u"steps"_s, QJsonArray{u"classify"_s, u"retrieve"_s, u"tool_call"_s, u"generate"_s, u"quality_retry"_s}},
        {u"knowledgeMode"_s, u"required"_s},
        {u"supportState"_s, u"order_status"_s},
        {u"retrieval"_s,
         QJsonObject{{u"ran"_s, true},
                     {u"method"_s, u"keyword"_s},
                     {u"query"_s, u"where is my order"_s},
                     {u"chunks"_s, 4},
                     {u"cacheHit"_s, true}}},
        {u"citations"_s, citations},
        {u"citationsOmitted"_s, 2},
        {u"tools"_s,
         QJsonArray{
             QJsonObject{{u"name"_s, u"order_lookup"_s}, {u"ok"_s, true}, {u"ms"_s, 1250}},
             QJsonObject{{u"name"_s, u"carrier"_s}, {u"ok"_s, false}, {u"ms"_s, 3000}, {u"detail"_s, u"timeout"_s}}}},
        {u"refusal"_s, QJsonObject{{u"reason"_s, u"no_retrieved_knowledge"_s}, {u"handedOff"_s, true}}},
        {u"handoff"_s, QJsonObject{{u"reason"_s, u"missing_knowledge"_s}, {u"source"_s, u"grounding_refusal"_s}}},
        {u"model"_s,
         QJsonObject{{u"name"_s, u"helper-large"_s},
                     {u"source"_s, u"fallback"_s},
                     {u"inputTokens"_s, 2210},
                     {u"outputTokens"_s, 96}}},
        {u"quality"_s, QJsonObject{{u"retries"_s, 2}, {u"fallbackUsed"_s, true}}},
        {u"vision"_s,
         QJsonObject{{u"imagesSent"_s, 1},
                     {u"attachments"_s, 3},
                     {u"degraded"_s, true},
                     {u"disabledReason"_s, u"tenant_off"_s}}},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    // Built before any timer starts, so the rounds measure reading from JSON values in memory,
    // neither building them nor parsing text.
    std::vector<QJsonValue> traces;
    traces.reserve(traceCount);
    for (int index = 0; index < traceCount; ++index)
        traces.emplace_back(fullTrace(index));
    std::vector<double> decodings;
    // With nine rounds the median is the fifth fastest, so a few slow rounds, such as a cold first
    // one, do not set the figure.
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer timer;
        timer.start();
        int decoded = 0;
        for (const QJsonValue &trace : traces)
            decoded += Quorvel::AIReplyTrace::LenientBox::read(trace).trace ? 1 : 0;
        decodings.push_back(timer.nsecsElapsed() / 1e6);
        // Each trace must decode in each round. Otherwise the run ends with status 1 before
        // printing a figure, since skipped traces would make the decoding look faster than it is.
        if (decoded != traceCount)
            return 1;
    }
    std::printf("decoding %d traces: median %.2f ms (target 20 ms)\n", traceCount, median(decodings));

    Kestrio::AIStreamingTracker tracker;
    const QString reply = QString(replyLength, u'a');
    std::vector<double> deltas;
    // The start is left out of the timings. It and the deltas all name conversation c1 and message
    // m1, so the pieces belong to one reply.
    tracker.apply({u"c1"_s, u"m1"_s, Quorvel::AIStreamEvent::Start{}});
    for (int index = 0; index < deltaCount; ++index) {
        // Each piece is 4000 / 400 = 10 characters: index 0 takes characters 0 to 9, and index 399
        // takes 3990 to 3999. It is cut before the timer starts, so the copy out of the reply is
        // not counted, while wrapping it in an event is.
        const QString piece = reply.mid(index * (replyLength / deltaCount), replyLength / deltaCount);
        QElapsedTimer timer;
        timer.start();
        tracker.apply({u"c1"_s, u"m1"_s, Quorvel::AIStreamEvent::Delta{piece}});
        deltas.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Dereferencing the maximum needs at least one delta, so deltaCount must stay above zero. The
    // targets are only printed: missing one leaves the exit status at 0.
    std::printf("streaming %d deltas into the tracker: median %.4f ms, worst %.4f ms a delta (target 1 ms)\n",
                deltaCount, median(deltas), *std::max_element(deltas.cbegin(), deltas.cend()));
    return 0;
}

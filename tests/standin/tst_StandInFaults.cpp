#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "FaultInjector.h"
#include "RandomFaults.h"
#include "RealtimeHub.h"
#include "RequestLog.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kestrio::Testing::StandInFixture;
using Kestrio::Testing::StandInSeed::patience;
using StandIn::FaultKind;
using StandIn::FaultPlan;
using namespace Qt::Literals::StringLiterals;

namespace {

// What one request gave, including the failures: a connection cut in the middle can leave a status
// of 200 together with an error, so the tests look at both.
struct FaultyFetch {
    //! 0 when no status line arrived.
    int status = 0;
    // Kept as the raw header text, so a header of "0" can be told from none at all.
    QByteArray retryAfter;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Runs from just before the request to the end of the reply, so it includes the network. Tests
    // use it as a lower bound only.
    qint64 elapsedMilliseconds = 0;
};

// Compact, because the expected body of an ordered fault is compared byte for byte with what the
// server sends.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

//! A plan of one rule for the path, at the rate, with the choices.
QJsonObject planFor(const QJsonValue &seed, const QString &path, double rate, const QJsonArray &choices)
{
    return {{u"seed"_s, seed},
            {u"rules"_s, QJsonArray{QJsonObject{{u"path"_s, path}, {u"rate"_s, rate}, {u"choices"_s, choices}}}}};
}

// Stops the whole run if the plan is refused, since that is a mistake in the test and not a
// result. Refused plans are tested over HTTP instead, where the error comes back as an answer.
FaultPlan parsedPlan(const QJsonObject &object)
{
    QString error;
    const std::optional<FaultPlan> plan = FaultPlan::fromJson(object, error);
    if (!plan)
        qFatal("a test's plan does not parse: %s", qPrintable(error));
    return *plan;
}

//! What each of `count` GET requests of the path draws: "-" for none, else the kind, and the
//! status of the kind "status".
QStringList drawn(StandIn::RandomFaults &random, const QString &path, int count)
{
    QStringList faults;
    for (int index = 0; index < count; ++index) {
        // Each matching draw moves the generator on, so one call here corresponds to one request
        // and the order of calls is part of the result.
        const std::optional<FaultPlan::Choice> fault = random.draw(u"GET"_s, path);
        if (!fault)
            faults.append(u"-"_s);
        else if (fault->kind == FaultKind::status)
            faults.append(u"status"_s + QString::number(fault->status));
        else
            faults.append(StandIn::faultKindName(fault->kind));
    }
    return faults;
}

} // namespace

// Faults ordered for any route of the stand-in, one at a time or at random from a plan, as a
// client sees them over HTTPS.
class TstStandInFaults : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    // The injector inside the running server, so a fault added here affects the next HTTP request
    // just as one ordered through the control route does.
    StandIn::FaultInjector &faults() { return m_standIn.server().faults(); }

    FaultyFetch send(const QByteArray &verb, const QString &path, const QByteArray &body = {})
    {
        QNetworkRequest request(m_standIn.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A cut connection finishes the reply as well, with an error, so the faults that send no
        // answer normally end this wait before the time runs out.
        if (!reply->isFinished())
            finished.wait(patience);
        return {.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                .retryAfter = reply->rawHeader("Retry-After"),
                .body = reply->readAll(),
                .error = reply->error(),
                .elapsedMilliseconds = clock.elapsed()};
    }

    //! The statuses of `count` GET requests of the health check.
    QList<int> healthStatuses(int count)
    {
        QList<int> statuses;
        for (int index = 0; index < count; ++index)
            statuses.append(send("GET", u"/healthz"_s).status);
        return statuses;
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    // Also called in the middle of answersEachKind(). It removes the ordered faults that still
    // have uses left as well as the plan, so neither reaches the next request.
    void cleanup()
    {
        faults().clear();
        faults().clearPlan();
    }

    void drawsTheSameFaultsFromTheSameSeed()
    {
        // Two statuses and every other kind. At a rate of 0.5, 200 requests give about 100 faults,
        // enough for each choice to appear; with a fixed seed the outcome is the same on every
        // run.
        const QJsonArray choices{QJsonObject{{u"status"_s, 500}},
                                 QJsonObject{{u"status"_s, 503}, {u"weight"_s, 3}},
                                 QJsonObject{{u"kind"_s, u"slow"_s}, {u"delayMs"_s, 10}},
                                 QJsonObject{{u"kind"_s, u"truncated"_s}},
                                 QJsonObject{{u"kind"_s, u"noAnswer"_s}},
                                 QJsonObject{{u"kind"_s, u"unanswered"_s}}};
        // Builds a new generator for each call, so two calls with the same seed start from the
        // same state and can be compared in full.
        const auto sequence = [&choices](quint64 seed, bool withOtherRequests) {
            StandIn::RandomFaults random(parsedPlan(planFor(QString::number(seed), u"/api/*"_s, 0.5, choices)));
            QStringList faults;
            for (int index = 0; index < 200; ++index) {
                // Requests that no rule matches draw nothing and leave the sequence as it is.
                if (withOtherRequests && random.draw(u"GET"_s, u"/healthz"_s))
                    faults.append(u"a fault outside the plan"_s);
                faults += drawn(random, u"/api/v1/inbox"_s, 1);
            }
            return faults;
        };

        const QStringList first = sequence(42, false);
        QCOMPARE(sequence(42, false), first);
        // Here a request for /healthz goes before each of the 200 draws. Equal lists show that
        // requests outside the rules neither get a fault nor shift the sequence.
        QCOMPARE(sequence(42, true), first);
        QVERIFY(sequence(43, false) != first);
        // Every choice comes up, and so do requests without a fault.
        for (const QString &fault :
             {u"-"_s, u"status500"_s, u"status503"_s, u"slow"_s, u"truncated"_s, u"noAnswer"_s, u"unanswered"_s})
            QVERIFY2(first.contains(fault), qPrintable(fault));
    }

    void faultsAtTheRuleThatMatchesFirst_data()
    {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<int>("faulted");

        // An empty choice is valid, and these rows care only about whether a fault comes, not
        // which.
        const QJsonArray choices{QJsonObject{}};
        // An empty method stands for any method, as the row with rate 1 shows. The rates used are
        // only 0 and 1, so the counts are exact and do not depend on the seed.
        const auto rule = [&choices](const QString &method, const QString &path, double rate) {
            return QJsonObject{{u"method"_s, method}, {u"path"_s, path}, {u"rate"_s, rate}, {u"choices"_s, choices}};
        };
        QTest::newRow("rate 0") << QJsonArray{rule({}, u"/api/*"_s, 0)} << 0;
        QTest::newRow("rate 1") << QJsonArray{rule({}, u"/api/*"_s, 1)} << 100;
        // The method is matched without regard to case: "get" in the rule applies to the GET
        // requests drawn here.
        QTest::newRow("rate 1 for the method") << QJsonArray{rule(u"get"_s, u"/api/v1/inbox"_s, 1)} << 100;
        QTest::newRow("another method") << QJsonArray{rule(u"POST"_s, u"/api/*"_s, 1)} << 0;
        QTest::newRow("another path") << QJsonArray{rule({}, u"/api/v1/inbox/*"_s, 1)} << 0;
        // The first rule that matches decides alone. Its rate of 0 means no fault, and the second
        // rule is not tried although it would always give one.
        QTest::newRow("an earlier rule at rate 0")
            << QJsonArray{rule({}, u"/api/v1/inbox"_s, 0), rule({}, u"/api/*"_s, 1)} << 0;
    }
    void faultsAtTheRuleThatMatchesFirst()
    {
        QFETCH(QJsonArray, rules);
        QFETCH(int, faulted);
        StandIn::RandomFaults random(parsedPlan({{u"seed"_s, 7}, {u"rules"_s, rules}}));
        // Counts the requests that drew a fault: 100 less the "-" entries, so 0 at rate 0 and 100
        // at rate 1.
        QCOMPARE(100 - drawn(random, u"/api/v1/inbox"_s, 100).count(u"-"_s), faulted);
    }

    // Each row names a fault and what the client should see of it. Ordered and planned faults
    // share the columns, and the test itself adds the path that both of them need.
    void answersEachKind_data()
    {
        QTest::addColumn<bool>("planned");
        //! A fault ordered in advance, or the plan's only choice.
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        //! Compared unless it is null.
        QTest::addColumn<QByteArray>("body");
        //! The connection closes before the answer is whole.
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<int>("delay");

        // Any JSON body can be ordered with a status, and it must come back unchanged.
        const QJsonObject busy{{u"error"_s, QJsonObject{{u"code"_s, u"busy"_s}}}};
        const QJsonObject slow{{u"kind"_s, u"slow"_s}, {u"delayMs"_s, 300}};
        const QJsonObject truncated{{u"kind"_s, u"truncated"_s}};
        const QJsonObject noAnswer{{u"kind"_s, u"noAnswer"_s}};
        QTest::newRow("ordered: a status and body") << false << QJsonObject{{u"status"_s, 503}, {u"body"_s, busy}}
                                                    << 503 << QByteArray() << json(busy) << false << 0;
        // The expected body is empty but not null, so it is compared and the answer must have no
        // body. A null QByteArray() in this column skips the comparison.
        QTest::newRow("ordered: a late status") << false << QJsonObject{{u"status"_s, 502}, {u"delayMs"_s, 300}} << 502
                                                << QByteArray() << QByteArray("") << false << 300;
        QTest::newRow("ordered: a rate limit with its wait")
            << false << QJsonObject{{u"status"_s, 429}, {u"retryAfter"_s, 20}} << 429 << QByteArray("20")
            << QByteArray("") << false << 0;
        QTest::newRow("ordered: the route's answer, late")
            << false << slow << 200 << QByteArray() << QByteArray("ok") << false << 300;
        // The status line still arrives as 200, and only the error shows that the body was cut.
        // The body is not compared, since how much of it the client received is not fixed.
        QTest::newRow("ordered: a truncated body")
            << false << truncated << 200 << QByteArray() << QByteArray() << true << 0;
        // A client may send the request again on a new connection when one closes unanswered.
        QJsonObject noAnswerEachTime = noAnswer;
        // One use might be spent on the first try, and a repeated request would then get a normal
        // answer. The planned row needs no such number, because at rate 1 the plan faults every
        // request.
        noAnswerEachTime.insert(u"times"_s, 10);
        QTest::newRow("ordered: no answer")
            << false << noAnswerEachTime << 0 << QByteArray() << QByteArray() << true << 0;
        QTest::newRow("planned: 500") << true << QJsonObject{{u"status"_s, 500}} << 500 << QByteArray() << QByteArray()
                                      << false << 0;
        // A wait of 0 must still be sent as a header; it is not the same as leaving retryAfter
        // out.
        QTest::newRow("planned: 502, retry at once") << true << QJsonObject{{u"status"_s, 502}, {u"retryAfter"_s, 0}}
                                                     << 502 << QByteArray("0") << QByteArray() << false << 0;
        QTest::newRow("planned: 503, retry later, late")
            << true << QJsonObject{{u"status"_s, 503}, {u"retryAfter"_s, 7}, {u"delayMs"_s, 300}} << 503
            << QByteArray("7") << QByteArray() << false << 300;
        QTest::newRow("planned: the route's answer, late")
            << true << slow << 200 << QByteArray() << QByteArray("ok") << false << 300;
        QTest::newRow("planned: a truncated body")
            << true << truncated << 200 << QByteArray() << QByteArray() << true << 0;
        QTest::newRow("planned: no answer") << true << noAnswer << 0 << QByteArray() << QByteArray() << true << 0;
        // To the client this looks just like no answer. The difference, that the route does run,
        // is checked in the next test.
        QTest::newRow("planned: the route's answer never sent")
            << true << QJsonObject{{u"kind"_s, u"unanswered"_s}} << 0 << QByteArray() << QByteArray() << true << 0;
    }
    void answersEachKind()
    {
        QFETCH(bool, planned);
        QFETCH(QJsonObject, fault);
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QByteArray, body);
        QFETCH(bool, cutOff);
        QFETCH(int, delay);
        if (planned) {
            // The plan has this fault as its only choice, at rate 1, so the request below is
            // certain to get it whatever the seed.
            QCOMPARE(send("PUT", u"/test/faults/plan"_s, json(planFor(1, u"/healthz"_s, 1, {fault}))).status, 200);
        } else {
            // The rows leave the path out so that the same object can serve as a choice in a plan,
            // where the path belongs to the rule.
            fault.insert(u"path"_s, u"/healthz"_s);
            QCOMPARE(send("POST", u"/test/faults"_s, json(fault)).status, 200);
        }

        const FaultyFetch fetched = send("GET", u"/healthz"_s);
        QCOMPARE(fetched.status, status);
        QCOMPARE(fetched.retryAfter, retryAfter);
        QVERIFY2(fetched.elapsedMilliseconds >= delay, qPrintable(QString::number(fetched.elapsedMilliseconds)));
        // The connection must end by the server closing it; a timeout or another network error
        // would not pass.
        if (cutOff)
            QCOMPARE(fetched.error, QNetworkReply::RemoteHostClosedError);
        if (!body.isNull())
            QCOMPARE(fetched.body, body);
        // A planned status says so in the server's error form.
        if (planned && status >= 400)
            QCOMPARE(QJsonDocument::fromJson(fetched.body)["error"]["code"].toString(), u"injected_fault"_s);

        // Without faults the server answers as usual, on a new connection where one closed.
        cleanup();
        const FaultyFetch next = send("GET", u"/healthz"_s);
        QCOMPARE(next.status, 200);
        QCOMPARE(next.body, QByteArray("ok"));
    }

    // The fault a change fears most: the server made it, and the client never heard.
    void runsTheRouteOfAnUnansweredRequestAndKeepsWhatItDid()
    {
        StandIn::RealtimeHub &realtime = m_standIn.server().realtime();
        // As with no answer, a client may send the request again on a new connection.
        faults().add({.method = u"POST"_s,
                      .path = u"/test/realtime/refuse-tokens"_s,
                      .times = 10,
                      .body = {},
                      .kind = FaultKind::unanswered});

        const FaultyFetch fetched = send("POST", u"/test/realtime/refuse-tokens"_s, json(QJsonObject{{u"count"_s, 1}}));
        QCOMPARE(fetched.error, QNetworkReply::RemoteHostClosedError);
        QCOMPARE(fetched.status, 0);
        // True shows that the route ran behind the closed connection. The second call must be
        // false, as the request asked for one refusal, and it leaves none for later tests.
        QVERIFY(realtime.takeTokenRefusal());
        QVERIFY(!realtime.takeTokenRefusal());
        // At least one and not exactly one, because each repeat by the client may count as another
        // fault.
        QVERIFY(faults().counts().kinds.value(FaultKind::unanswered) >= 1);
    }

    // The slow kind passes the request on to the usual handling after the delay, so an unknown
    // path still ends as 404 and is logged once, not once for the delay and again for the answer.
    void answersASlowRequestForNoRouteWithNotFound()
    {
        // The log belongs to the shared server, so the test compares with the number before its
        // own request.
        const qsizetype logged = m_standIn.server().requests().count(u"/api/v1/nothing-here"_s);
        faults().add({.method = u"GET"_s,
                      .path = u"/api/v1/nothing-here"_s,
                      .body = {},
                      .delayMilliseconds = 50,
                      .kind = FaultKind::slow});
        QCOMPARE(send("GET", u"/api/v1/nothing-here"_s).status, 404);
        QCOMPARE(m_standIn.server().requests().count(u"/api/v1/nothing-here"_s), logged + 1);
    }

    // Setting the same plan again starts its sequence anew, so the second run of 40 requests must
    // repeat the first exactly, faults and normal answers alike.
    void replaysCountsAndPausesAPlanOverHttp()
    {
        // A seed beyond what a JSON number holds exactly, as a text.
        const QJsonObject plan = planFor(u"18446744073709551557"_s, u"/healthz"_s, 0.5,
                                         {QJsonObject{{u"status"_s, 500}}, QJsonObject{{u"status"_s, 502}},
                                          QJsonObject{{u"status"_s, 503}, {u"retryAfter"_s, 1}}});
        // Held as a copy, since the counts keep growing. Other tests may already have added to
        // them, so only the growth is compared.
        const StandIn::FaultInjector::Counts before = faults().counts();
        QCOMPARE(send("PUT", u"/test/faults/plan"_s, json(plan)).status, 200);
        const QList<int> first = healthStatuses(40);
        QCOMPARE(send("PUT", u"/test/faults/plan"_s, json(plan)).status, 200);
        QCOMPARE(healthStatuses(40), first);
        QVERIFY(first.contains(200));

        // The counts, in process and over HTTP, hold every planned status both runs gave.
        const StandIn::FaultInjector::Counts &counts = faults().counts();
        for (const int status : {500, 502, 503}) {
            QVERIFY(first.contains(status));
            // Both runs gave the same list, so the growth is twice the first run's number: if 500
            // came 6 times in the first 40 requests, its count must be 12 higher.
            QCOMPARE(counts.statuses.value(status) - before.statuses.value(status), 2 * first.count(status));
        }
        // All the statuses that are not 200 come from faults of this kind, so they add up to its
        // total.
        QCOMPARE(counts.kinds.value(FaultKind::status) - before.kinds.value(FaultKind::status),
                 2 * (first.size() - first.count(200)));
        // The request for the counts is not itself counted, so the answer equals the state read in
        // process.
        QCOMPARE(QJsonDocument::fromJson(send("GET", u"/test/faults/counts"_s).body).object(), counts.toJson());

        // Paused, the plan faults nothing and the counts stay.
        const QJsonObject counted = counts.toJson();
        QCOMPARE(send("DELETE", u"/test/faults/plan"_s).status, 200);
        // Round brackets matter here: they make a list of ten times 200, while braces would make a
        // list of the two numbers 10 and 200.
        QCOMPARE(healthStatuses(10), QList<int>(10, 200));
        QCOMPARE(faults().counts().toJson(), counted);
    }

    void servesOrderedFaultsBeforeThePlan()
    {
        faults().setPlan(parsedPlan(planFor(1, u"/healthz"_s, 1, {QJsonObject{{u"status"_s, 503}}})));
        faults().add({.method = {}, .path = u"/healthz"_s, .times = 1, .status = 409, .body = {}});
        // Both faults match the path. The ordered 409 is served first and has one use, so the
        // second request falls through to the plan's 503.
        QCOMPARE(healthStatuses(2), (QList<int>{409, 503}));
        // The controls never get a planned fault, whatever the plan's paths.
        faults().setPlan(parsedPlan(planFor(1, u"*"_s, 1, {QJsonObject{{u"status"_s, 503}}})));
        QCOMPARE(send("GET", u"/test/faults/counts"_s).status, 200);
        QCOMPARE(send("DELETE", u"/test/faults/plan"_s).status, 200);
        // The plan covered every path, so a normal health check shows that the DELETE really
        // removed it.
        QCOMPARE(healthStatuses(1), QList<int>{200});
    }

    // The reason column holds only a part of the message. Errors in a plan also say where they
    // are, as in "rules[0]: choices[0]:", so a caller with a long plan can find the entry.
    void refusesBadControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");

        const QString fault = u"/test/faults"_s;
        const QString plan = u"/test/faults/plan"_s;
        // For errors inside a choice: the rest of the plan is valid, so the refusal can only come
        // from the choice.
        const auto planWith = [](const QJsonObject &choice) { return json(planFor(1, u"/a"_s, 1, {choice})); };
        QTest::newRow("an unknown kind") << fault << json({{u"path"_s, u"/a"_s}, {u"kind"_s, u"late"_s}})
                                         << u"\"kind\" must be one of"_s;
        QTest::newRow("slow without a delay")
            << fault << json({{u"path"_s, u"/a"_s}, {u"kind"_s, u"slow"_s}}) << u"needs a \"delayMs\""_s;
        // A truncated answer keeps the route's own status, so a status given with it is refused
        // instead of being silently ignored.
        QTest::newRow("a status that is not sent")
            << fault << json({{u"path"_s, u"/a"_s}, {u"kind"_s, u"truncated"_s}, {u"status"_s, 502}})
            << u"\"status\" goes with the kind \"status\" only"_s;
        QTest::newRow("an ordered fault's fractional Retry-After")
            << fault << json({{u"path"_s, u"/a"_s}, {u"status"_s, 429}, {u"retryAfter"_s, 0.5}})
            << u"\"retryAfter\" must be"_s;
        QTest::newRow("an ordered fault's Retry-After without a status")
            << fault << json({{u"path"_s, u"/a"_s}, {u"kind"_s, u"truncated"_s}, {u"retryAfter"_s, 1}})
            << u"\"retryAfter\" goes with the kind \"status\" only"_s;
        QTest::newRow("a plan that is not an object") << plan << QByteArray("[]") << u"not a JSON object"_s;
        QTest::newRow("a plan without a seed") << plan << json({{u"rules"_s, QJsonArray()}}) << u"\"seed\" must be"_s;
        QTest::newRow("a fractional seed")
            << plan << json({{u"seed"_s, 1.5}, {u"rules"_s, QJsonArray()}}) << u"\"seed\" must be"_s;
        // The text has to be digits alone; a sign is refused even where the number would fit.
        QTest::newRow("a seed text with a sign")
            << plan << json({{u"seed"_s, u"+1"_s}, {u"rules"_s, QJsonArray()}}) << u"\"seed\" must be"_s;
        // This is 2 to the power of 64, one more than the largest unsigned 64-bit number.
        QTest::newRow("a seed beyond 64 bits")
            << plan << json({{u"seed"_s, u"18446744073709551616"_s}, {u"rules"_s, QJsonArray()}})
            << u"\"seed\" must be"_s;
        QTest::newRow("rules that are not a list")
            << plan << json({{u"seed"_s, 1}, {u"rules"_s, QJsonObject()}}) << u"\"rules\" must be a list"_s;
        // planFor() writes the path in any case, so what the server sees here is an empty text and
        // not a missing field.
        QTest::newRow("a rule without a path")
            << plan << json(planFor(1, {}, 1, {QJsonObject()})) << u"rules[0]: \"path\" must be"_s;
        QTest::newRow("a rate above 1") << plan << json(planFor(1, u"/a"_s, 1.5, {QJsonObject()}))
                                        << u"rules[0]: \"rate\" must be a number 0-1"_s;
        QTest::newRow("a rule without choices")
            << plan << json(planFor(1, u"/a"_s, 1, {})) << u"rules[0]: \"choices\" must be"_s;
        QTest::newRow("a weight of 0") << plan << planWith({{u"weight"_s, 0}})
                                       << u"rules[0]: choices[0]: \"weight\" must be"_s;
        // Only failures can be drawn from a plan; a normal answer is what a request gets when it
        // draws none.
        QTest::newRow("a status that is no failure")
            << plan << planWith({{u"status"_s, 200}}) << u"choices[0]: \"status\" must be a whole number 400-599"_s;
        QTest::newRow("a fractional Retry-After")
            << plan << planWith({{u"retryAfter"_s, 0.5}}) << u"choices[0]: \"retryAfter\" must be"_s;
        QTest::newRow("a Retry-After without a status")
            << plan << planWith({{u"kind"_s, u"slow"_s}, {u"delayMs"_s, 10}, {u"retryAfter"_s, 1}})
            << u"choices[0]: \"retryAfter\" goes with the kind \"status\" only"_s;
        QTest::newRow("a delay too long")
            << plan << planWith({{u"delayMs"_s, 60001}}) << u"choices[0]: \"delayMs\" must be"_s;
    }
    void refusesBadControls()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        // The two controls take different methods: POST adds one fault to those ordered, PUT
        // replaces the plan.
        const FaultyFetch fetched = send(control == u"/test/faults" ? "POST" : "PUT", control, body);
        QCOMPARE(fetched.status, 400);
        const QString message = QJsonDocument::fromJson(fetched.body)["error"]["message"].toString();
        // On failure the server's whole message is printed, which shows whether another check
        // refused the body first.
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
};

// As with the other test classes, the moc include below belongs to this class and must follow its
// definition.
static const Kestrio::Testing::Registration<TstStandInFaults> registeredStandInFaults{"StandInFaults"};
#include "tst_StandInFaults.moc"

#include "KitTestValues.h"
#include "ModelTestSupport.h"
#include "ScriptedAccountClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/QuorvelError.h"
#include "QuorvelKit/TeamReport/TeamReportAPI.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

namespace {

HTTPResponse answer(const QByteArray &body)
{
    return {.statusCode = 200, .headers = {}, .body = body};
}

TeamReport report(const QByteArray &data)
{
    return decoded<TeamReportAPI::Envelope>(("{\"ok\": true, \"data\": " + data + "}").constData()).data;
}

} // namespace

// The team report as it comes from the server: lenient numbers, fields that fall back on their own,
// and the one request.
class TstTeamReport : public QObject {
    Q_OBJECT

private slots:
    void anEmptyReportHasNothing()
    {
        const TeamReport empty = report("{}");
        QVERIFY(empty == TeamReport{});
        QCOMPARE(empty.days, qint64(0));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("days");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("number") << QByteArray("30") << qint64(30);
        QTest::newRow("text") << QByteArray("\"30\"") << qint64(30);
        QTest::newRow("letters") << QByteArray("\"thirty\"") << qint64(0);
        QTest::newRow("29.5 rounds half up") << QByteArray("29.5") << qint64(30);
        QTest::newRow("-2.5 rounds half down") << QByteArray("-2.5") << qint64(-3);
        QTest::newRow("text 7.4") << QByteArray("\"7.4\"") << qint64(7);
        QTest::newRow("exponent") << QByteArray("\"3e1\"") << qint64(30);
        QTest::newRow("plus sign") << QByteArray("\"+30\"") << qint64(30);
        QTest::newRow("two signs") << QByteArray("\"+-30\"") << qint64(0);
        QTest::newRow("1e300 out of range") << QByteArray("1e300") << qint64(0);
        QTest::newRow("text 1e300") << QByteArray("\"1e300\"") << qint64(0);
        QTest::newRow("nan") << QByteArray("\"nan\"") << qint64(0);
        QTest::newRow("inf") << QByteArray("\"inf\"") << qint64(0);
        QTest::newRow("null") << QByteArray("null") << qint64(0);
        QTest::newRow("bool") << QByteArray("true") << qint64(0);
    }
    void wholeNumbers()
    {
        QFETCH(QByteArray, days);
        QFETCH(qint64, expected);
        QCOMPARE(report("{\"days\": " + days + "}").days, expected);
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("rate");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("text") << QByteArray("\"0.85\"") << std::optional(0.85);
        QTest::newRow("leading blank") << QByteArray("\" 0.85\"") << std::optional<double>();
        QTest::newRow("trailing blank") << QByteArray("\"0.85 \"") << std::optional<double>();
        QTest::newRow("number") << QByteArray("12.5") << std::optional(12.5);
        QTest::newRow("nan text") << QByteArray("\"nan\"") << std::optional<double>();
        QTest::newRow("object") << QByteArray("{}") << std::optional<double>();
    }
    void numbers()
    {
        QFETCH(QByteArray, rate);
        QFETCH(std::optional<double>, expected);
        const TeamReport read = report("{\"rows\": [{\"userId\": \"u1\", \"resolutionRate\": " + rate + "}]}");
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows.at(0).resolutionRate, expected);
    }

    void rowsAndTheirFigures()
    {
        const TeamReport read = report(R"({"days": 30, "frtWindowDays": "90", "generatedAt": "2026-03-01T08:00:00.123Z",
            "rows": [{"userId": "u1"},
                     {"name": "no id"},
                     "not a row",
                     {"userId": "u2", "name": "Ana", "replies": 12.5, "role": "SUPERVISOR",
                      "avatarUrl": 3, "rating": {"avg": "4.64", "count": 10, "distribution": [0, 1, "2", 3, 4]}},
                     {"userId": "u3", "rating": {"avg": 4, "count": 2, "distribution": [1, "x"]}}]})");
        QCOMPARE(read.days, qint64(30));
        QCOMPARE(read.frtWindowDays, std::optional<qint64>(90));
        QCOMPARE(read.generatedAt, utc(2026, 3, 1, 8, 0, 0, 123));
        // The row without an id goes alone.
        QCOMPARE(read.rows.size(), 3);
        TeamReport::Row onlyItsId;
        onlyItsId.userId = u"u1"_s;
        QVERIFY(read.rows.at(0) == onlyItsId);
        const TeamReport::Row &ana = read.rows.at(1);
        QCOMPARE(ana.replies, std::optional<qint64>(13));
        QVERIFY(!ana.avatarUrl);
        QCOMPARE(ana.role->rawValue(), u"SUPERVISOR"_s);
        QCOMPARE(ana.rating->avg, std::optional(4.64));
        QCOMPARE(ana.rating->count, std::optional<qint64>(10));
        QCOMPARE(ana.rating->distribution, std::optional(QList<qint64>{0, 1, 2, 3, 4}));
        const TeamReport::RatingStats &bad = *read.rows.at(2).rating;
        QVERIFY(!bad.distribution);
        QCOMPARE(bad.avg, std::optional(4.0));
        QCOMPARE(bad.count, std::optional<qint64>(2));
    }

    void aiAndTotalsFallBackAlone_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("hasAI");
        QTest::addColumn<bool>("hasAIRating");
        QTest::addColumn<bool>("hasTotals");
        QTest::newRow("ai rating a number")
            << QByteArray(R"({"ai": {"rating": 4}, "totals": {}})") << false << false << true;
        QTest::newRow("ai empty") << QByteArray(R"({"ai": {}, "totals": "lots"})") << true << false << false;
        QTest::newRow("ai rated") << QByteArray(R"({"ai": {"rating": {"avg": 4.5}}, "totals": []})") << true << true
                                  << false;
    }
    void aiAndTotalsFallBackAlone()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, hasAI);
        QFETCH(bool, hasAIRating);
        QFETCH(bool, hasTotals);
        const TeamReport read = report(R"({"days": 7, )" + data.mid(1));
        QCOMPARE(read.days, qint64(7));
        QCOMPARE(read.ai.has_value(), hasAI);
        QCOMPARE(read.ai && read.ai->rating.has_value(), hasAIRating);
        QCOMPARE(read.totals.has_value(), hasTotals);
    }

    void theEnvelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("no ok") << QByteArray(R"({"data": {}})") << true;
        QTest::newRow("ok false") << QByteArray(R"({"ok": false, "data": {"days": 7}})") << true;
        QTest::newRow("ok a text") << QByteArray(R"({"ok": "yes", "data": {}})") << false;
        QTest::newRow("no data") << QByteArray(R"({"ok": true})") << false;
        QTest::newRow("data a list") << QByteArray(R"({"ok": true, "data": []})") << false;
    }
    void theEnvelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        auto transport = std::make_shared<ScriptedHTTPTransport>();
        const TeamReportAPI api(scriptedAccountClient(transport, utc(2026, 3, 2, 9)));
        transport->enqueue(answer(body));
        const auto failure = failureOf<QuorvelError>(api.report(TeamReportPeriod::month));
        QCOMPARE(!failure, decodes);
        if (failure) {
            QVERIFY(failure->as<QuorvelError::Decoding>());
            QVERIFY(failure->as<QuorvelError::Decoding>()->message.startsWith(
                u"解析 GET api/v1/inbox/reports/team 的响应失败: "_s));
        }
        const QUrl url = transport->requests().at(0).url;
        QCOMPARE(url.path(), u"/api/v1/inbox/reports/team"_s);
        QCOMPARE(url.query(QUrl::FullyEncoded), u"days=30"_s);
    }

    void periods()
    {
        QVERIFY(teamReportPeriod(365) == TeamReportPeriod::year);
        QVERIFY(!teamReportPeriod(31));
        QCOMPARE(days(TeamReportPeriod::week), 7);
    }
};

static const Kestrio::Testing::Registration<TstTeamReport> registeredTeamReport{"TeamReport"};
#include "tst_TeamReport.moc"

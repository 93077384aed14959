/*
 * Pins how a conversation rating is read from JSON and written back, and how a score becomes a row
 * of five stars. A rating reads its members leniently: a member of the wrong type becomes none, or
 * empty text for the status, and the rest is still decoded, while a list element that is no object
 * fails the decode. Qt Test pairs a slot ending in _data with the slot of the same name and calls
 * the latter once per row of the table.
 */
#include "ModelTestSupport.h"
#include "TestRegistry.h"

#include "QuorvelKit/Models/ConversationRating.h"

#include <QTest>

using namespace Quorvel;
using namespace Kestrio::Testing;
using namespace Qt::Literals::StringLiterals;

class TstConversationRating : public QObject {
    Q_OBJECT

private slots:
    void anEmptyObjectHasAnEmptyUnknownStatus()
    {
        const auto rating = decoded<ConversationRating>("{}");
        QCOMPARE(rating.status.rawValue(), QString());
        QVERIFY(!rating.status.known());
        QCOMPARE(rating.score, std::nullopt);
        QCOMPARE(rating.ratedParty, std::nullopt);
        QCOMPARE(rating.requestedAt, std::nullopt);
        // The status has no absent state, so it is written even when empty, while members without
        // a value leave no key.
        QCOMPARE(rating.toJson(), jsonObject(R"({"status": ""})"));
    }

    void readsEveryMemberOnItsOwn()
    {
        // Bad members sit between good ones: the string score, the numeric comment and the
        // unreadable requestedAt each give none, yet ratedParty and respondedAt further on must
        // still be read.
        const auto rating = decoded<ConversationRating>(R"({"status": "RATED", "score": "4", "comment": 3,
            "ratedParty": "AI", "ratedAgentName": null, "source": "CHATBOT_CARD", "requestedAt": "yesterday",
            "respondedAt": "2026-03-02T11:00:00+02:00"})");
        QVERIFY(rating.status == ConversationRating::Status::rated);
        QCOMPARE(rating.score, std::nullopt);
        QCOMPARE(rating.comment, std::nullopt);
        QVERIFY(rating.ratedParty == ConversationRating::RatedParty::ai);
        QCOMPARE(rating.ratedAgentName, std::nullopt);
        QCOMPARE(rating.source->rawValue(), u"CHATBOT_CARD"_s);
        QCOMPARE(rating.requestedAt, std::nullopt);
        // The offset is applied on reading: 11:00 at +02:00 is 09:00 UTC.
        QCOMPARE(rating.respondedAt, utc(2026, 3, 2, 9));
    }

    void statusesThatAreNoStringBecomeTheEmptyText_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("number") << uR"({"status": 2})"_s;
        QTest::newRow("null") << uR"({"status": null})"_s;
        QTest::newRow("object") << uR"({"status": {}})"_s;
    }
    void statusesThatAreNoStringBecomeTheEmptyText()
    {
        QFETCH(QString, json);
        QCOMPARE(decoded<ConversationRating>(json.toUtf8().constData()).status.rawValue(), QString());
    }

    void membersAreNotComparedWithEachOther()
    {
        // A score may stand beside a status that is not RATED, and a RATED status may lack one.
        // The 9 is also kept as it is, since decoding sets no upper limit of five.
        const auto requested = decoded<ConversationRating>(R"({"status": "REQUESTED", "score": 9})");
        QVERIFY(requested.status == ConversationRating::Status::requested);
        QCOMPARE(requested.score, 9);
        QCOMPARE(decoded<ConversationRating>(R"({"status": "RATED"})").score, std::nullopt);
    }

    void scoresThatAreNoWholeNumbersGiveNone_data()
    {
        QTest::addColumn<QString>("score");
        QTest::newRow("fraction") << u"4.5"_s;
        // 1e30 is whole but far above the largest qint64, about 9.2e18, so it must give none and
        // not a clamped or overflowed number.
        QTest::newRow("too large") << u"1e30"_s;
        QTest::newRow("boolean") << u"true"_s;
    }
    void scoresThatAreNoWholeNumbersGiveNone()
    {
        QFETCH(QString, score);
        // The row's text goes in without quotes, so that the decoder meets a JSON number or
        // boolean and not a string.
        QCOMPARE(decoded<ConversationRating>(("{\"score\": " + score + "}").toUtf8().constData()).score, std::nullopt);
    }

    void aRatingThatIsNoObjectFails()
    {
        // The failure is named by its index: element 0, the empty object, decodes, and the string
        // at 1 is reported.
        QCOMPARE(decodingFailure<QList<ConversationRating>>(R"([{}, "RATED"])"), u"[1]"_s);
    }

    void writesTheMembersItHas()
    {
        // Score 0 is a value and has to be written, not taken for a missing one. The dates carry
        // milliseconds because the writer gives them in that form and the output is compared with
        // this same text.
        const char *json = R"({"status": "ENDED_WITHOUT_RATING", "score": 0, "comment": "meh", "ratedParty": "NONE",
            "ratedAgentName": "Mira", "source": "VISITOR_SELF", "requestedAt": "2026-03-02T10:00:00.000Z",
            "respondedAt": "2026-03-02T11:00:00.000Z"})";
        const auto rating = decoded<ConversationRating>(json);
        QCOMPARE(rating.toJson(), jsonObject(json));
        QVERIFY(QuorvelJSON::decode<ConversationRating>(QuorvelJSON::encode(rating)) == rating);
    }

    void stars_data()
    {
        QTest::addColumn<qint64>("score");
        QTest::addColumn<QString>("stars");
        QTest::newRow("4") << qint64(4) << u"★★★★☆"_s;
        QTest::newRow("1") << qint64(1) << u"★☆☆☆☆"_s;
        // Scores outside 1 to 5 are clamped, so 0 and -3 show one star and 9 shows five.
        QTest::newRow("0") << qint64(0) << u"★☆☆☆☆"_s;
        QTest::newRow("-3") << qint64(-3) << u"★☆☆☆☆"_s;
        QTest::newRow("5") << qint64(5) << u"★★★★★"_s;
        QTest::newRow("9") << qint64(9) << u"★★★★★"_s;
        QTest::newRow("min") << std::numeric_limits<qint64>::min() << u"★☆☆☆☆"_s;
    }
    void stars()
    {
        QFETCH(qint64, score);
        QFETCH(QString, stars);
        QCOMPARE(CSATStars::text(score), stars);
        // size() counts UTF-16 units, and both star characters take one unit each, so five stars
        // give 5.
        QCOMPARE(CSATStars::text(score).size(), 5);
    }
};

static const Kestrio::Testing::Registration<TstConversationRating> registeredConversationRating{"ConversationRating"};
#include "tst_ConversationRating.moc"

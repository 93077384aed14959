/*
 * Checks how three optional agent flags pass between JSON and AgentCapabilities, and which actions
 * they then offer. Each test slot takes its rows from the slot with the same name plus _data,
 * which Qt Test runs first. A flag can be true, false or empty, and the rows keep empty apart from
 * false: an unreadable flag becomes empty, and an empty flag refuses nothing in these rows.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/AgentCapabilities.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonDocument>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

class TstAgentCapabilities : public QObject {
    Q_OBJECT

private slots:
    void readsEachFlagByItself_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<bool>>("csatAgentCard");
        QTest::addColumn<std::optional<bool>>("transcription");
        QTest::addColumn<std::optional<bool>>("aiEnabled");
        QTest::addColumn<QByteArray>("written");

        const std::optional<bool> none;
        QTest::newRow("empty") << QByteArray("{}") << none << none << none << QByteArray("{}");
        // The key x is dropped without an error, and the written keys come out in alphabetical
        // order, not in the order they were read.
        QTest::newRow("all") << QByteArray(R"({"csatAgentCard":false,"transcription":true,"aiEnabled":true,"x":1})")
                             << std::optional(false) << std::optional(true) << std::optional(true)
                             << QByteArray(R"({"aiEnabled":true,"csatAgentCard":false,"transcription":true})");
        // A value of the wrong type empties that one flag and leaves the others readable: the text
        // "true" is not converted, while aiEnabled is still read as false.
        QTest::newRow("text instead of a boolean")
            << QByteArray(R"({"transcription":"true","aiEnabled":false})") << none << none << std::optional(false)
            << QByteArray(R"({"aiEnabled":false})");
        QTest::newRow("null and a number")
            << QByteArray(R"({"csatAgentCard":true,"aiEnabled":null,"transcription":1})") << std::optional(true) << none
            << none << QByteArray(R"({"csatAgentCard":true})");
    }

    void readsEachFlagByItself()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<bool>, csatAgentCard);
        QFETCH(std::optional<bool>, transcription);
        QFETCH(std::optional<bool>, aiEnabled);
        QFETCH(QByteArray, written);

        const auto capabilities = QuorvelJSON::decode<AgentCapabilities>(json);
        QCOMPARE(capabilities, (AgentCapabilities{csatAgentCard, transcription, aiEnabled}));
        // The bytes are compared, so an empty flag has to leave its key out; writing null would
        // break the "{}" row.
        QCOMPARE(QuorvelJSON::encode(capabilities), written);
    }

    void onlyAnObjectReads()
    {
        // Tolerance ends at the top level: a wrong type inside the object is accepted, but an
        // array in its place throws.
        QVERIFY_THROWS_EXCEPTION(DecodingError, (void)QuorvelJSON::decode<AgentCapabilities>("[]"));
    }

    void whatIsOffered_data()
    {
        QTest::addColumn<AgentCapabilities>("capabilities");
        QTest::addColumn<bool>("inAIHandling");
        QTest::addColumn<bool>("ratingCard");
        QTest::addColumn<bool>("resumeAI");

        QTest::newRow("unknown") << AgentCapabilities::unknown() << false << true << true;
        QTest::newRow("rating card refused")
            << AgentCapabilities{false, std::nullopt, std::nullopt} << false << false << true;
        // This row and the next differ only in inAIHandling: with AI on, resuming is offered once
        // the conversation has left AI handling.
        QTest::newRow("AI on, conversation in AI handling")
            << AgentCapabilities{std::nullopt, std::nullopt, true} << true << true << false;
        QTest::newRow("AI on, conversation out of AI handling")
            << AgentCapabilities{std::nullopt, std::nullopt, true} << false << true << true;
        // Only an explicit false withdraws resuming here; the "unknown" row has the same
        // inAIHandling and still offers it.
        QTest::newRow("AI off") << AgentCapabilities{std::nullopt, std::nullopt, false} << false << true << false;
    }

    void whatIsOffered()
    {
        QFETCH(AgentCapabilities, capabilities);
        QFETCH(bool, inAIHandling);
        QFETCH(bool, ratingCard);
        QFETCH(bool, resumeAI);

        QCOMPARE(capabilities.allowsRatingCard(), ratingCard);
        QCOMPARE(capabilities.allowsResumeAI(inAIHandling), resumeAI);
    }
};

static const Kestrio::Testing::Registration<TstAgentCapabilities> registeredAgentCapabilities{"AgentCapabilities"};
#include "tst_AgentCapabilities.moc"

/*
 * Checks how a token pair is written to and read from JSON, when it counts as expiring, and that
 * equality covers the refresh endpoint. The round trip, expiry and equality tests build their
 * values with pair() around one fixed expiry, so no result depends on the clock. Qt Test runs each
 * _data function first and then calls its namesake once per row.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/QuorvelJSON.h"
#include "QuorvelKit/Networking/TokenPair.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The 250 ms are there to show that encoding keeps fractions of a second.
const QDateTime expiry(QDate(2024, 5, 1), QTime(8, 30, 0, 250), Qt::UTC);

TokenPair pair(std::optional<QUrl> endpoint = std::nullopt)
{
    return {.accessToken = u"access"_s,
            .refreshToken = u"refresh"_s,
            .accessTokenExpiresAt = expiry,
            .refreshEndpoint = std::move(endpoint)};
}

} // namespace

class TstTokenPair : public QObject {
    Q_OBJECT

private slots:
    void roundTripsThroughJSON_data()
    {
        QTest::addColumn<std::optional<QUrl>>("endpoint");
        QTest::addColumn<int>("keys");
        // The key count tells whether a missing endpoint is left out or written as null: three
        // keys without it, four with it.
        QTest::newRow("without endpoint") << std::optional<QUrl>() << 3;
        QTest::newRow("with endpoint") << std::optional(QUrl(u"https://desk.example/api/oauth/token"_s)) << 4;
    }
    void roundTripsThroughJSON()
    {
        QFETCH(std::optional<QUrl>, endpoint);
        QFETCH(int, keys);
        const QByteArray json = QuorvelJSON::encode(pair(endpoint));
        QCOMPARE(QJsonDocument::fromJson(json).object().size(), keys);
        QCOMPARE(QJsonDocument::fromJson(json).object().value(u"accessTokenExpiresAt").toString(),
                 u"2024-05-01T08:30:00.250Z"_s);
        QCOMPARE(QuorvelJSON::decode<TokenPair>(json), pair(endpoint));
    }

    void decodesWhatItAccepts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        // A null endpoint counts as none. The offset is accepted as well: 16:30+08:00 is the
        // instant 08:30Z.
        QTest::newRow("null endpoint") << QByteArray(R"({"accessToken":"a","refreshToken":"r",)"
                                                     R"("accessTokenExpiresAt":"2024-05-01T16:30:00+08:00",)"
                                                     R"("refreshEndpoint":null})")
                                       << true;
        QTest::newRow("no refresh token")
            << QByteArray(R"({"accessToken":"a","accessTokenExpiresAt":"2024-05-01T08:30:00Z"})") << false;
        // Without a zone the text does not name one instant, so it is refused and not read as
        // local time or UTC.
        QTest::newRow("expiry without zone") << QByteArray(R"({"accessToken":"a","refreshToken":"r",)"
                                                           R"("accessTokenExpiresAt":"2024-05-01T08:30:00"})")
                                             << false;
        // The number is 08:30:00Z of the same day in Unix seconds, so it is the type that is
        // refused, not the value.
        QTest::newRow("expiry as a number") << QByteArray(R"({"accessToken":"a","refreshToken":"r",)"
                                                          R"("accessTokenExpiresAt":1714552200})")
                                            << false;
        // The IPv6 bracket is never closed. An endpoint that is present but malformed fails the
        // whole decode, although a null one is accepted.
        QTest::newRow("endpoint that is no URL") << QByteArray(R"({"accessToken":"a","refreshToken":"r",)"
                                                               R"("accessTokenExpiresAt":"2024-05-01T08:30:00Z",)"
                                                               "\"refreshEndpoint\":\"http://[::1\"}")
                                                 << false;
    }
    void decodesWhatItAccepts()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        bool decoded = true;
        // Only a DecodingError counts as a refusal; an exception of another type leaves the
        // function and fails the test.
        try {
            (void)QuorvelJSON::decode<TokenPair>(json);
        } catch (const DecodingError &) {
            decoded = false;
        }
        QCOMPARE(decoded, decodes);
    }

    void expiresWithinItsLeeway_data()
    {
        QTest::addColumn<qint64>("msecsLeft");
        QTest::addColumn<bool>("within");
        // The leeway is 60 s, or 60000 ms, and its edge counts as within: 60000 ms left is true,
        // 60001 is false.
        QTest::newRow("exactly the leeway") << qint64(60000) << true;
        QTest::newRow("a millisecond more") << qint64(60001) << false;
        QTest::newRow("expired an hour ago") << qint64(-3600000) << true;
    }
    void expiresWithinItsLeeway()
    {
        QFETCH(qint64, msecsLeft);
        QFETCH(bool, within);
        // Works out "now" backwards from the expiry: 60000 ms left gives 08:29:00.250, and
        // -3600000 gives 09:30:00.250, an hour too late.
        QCOMPARE(pair().expiresWithin(60, expiry.addMSecs(-msecsLeft)), within);
    }

    void comparesEndpointsToo()
    {
        // The pairs differ in the endpoint alone, so this fails if the comparison leaves it out.
        QVERIFY(pair() != pair(QUrl(u"https://desk.example/api/oauth/token"_s)));
        QCOMPARE(pair(QUrl(u"https://desk.example/t"_s)), pair(QUrl(u"https://desk.example/t"_s)));
    }
};

static const Kestrio::Testing::Registration<TstTokenPair> registeredTokenPair{"TokenPair"};
#include "tst_TokenPair.moc"

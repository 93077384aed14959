/*
 * Feeds literal JSON bodies to QuorvelJSON and compares the decoded structs, the written objects
 * or the error texts with what each case expects. The token and display-name tests are table
 * driven: Qt Test runs a slot ending in _data first, then calls the slot without the suffix once
 * per row, which picks the columns up by name and type through QFETCH. The sign-in tests share one
 * constant answer and change only parsed copies of it, so they can run in any order.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Networking/AgentLoginRequest.h"
#include "QuorvelKit/Networking/AgentLoginResponse.h"
#include "QuorvelKit/Networking/OAuthTokenResponse.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// moc reads "//" inside a raw string as a comment: the endpoint's address is put in afterwards.
const QByteArray wireLoginAnswer = QByteArray(R"({
  "accessToken": "at", "refreshToken": "rt", "tokenType": "Bearer", "expiresIn": 900, "scope": "agent",
  "refresh": {"endpoint": "ENDPOINT", "clientId": "c", "grantType": "refresh_token"},
  "device": {"id": "d1", "name": "Desk"},
  "user": {"id": "u1", "email": "mira@harbor.test", "name": "Mira", "role": "SUPERVISOR",
           "tenantId": "ws-harbor", "tenantSlug": "harbor", "isPlatformAdmin": false}
})")
                                       .replace("ENDPOINT",
                                                "https:"
                                                "//help.example.com/api/oauth/token");

// Comparing parsed objects rather than bytes leaves key order and white space out of the result.
// Text that is not a JSON object comes back as an empty object, so a literal passed here has to be
// valid JSON.
QJsonObject objectOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TstAuthWireFormats : public QObject {
    Q_OBJECT

private slots:
    void readsTokenAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("accessToken");
        QTest::addColumn<QString>("tokenType");
        QTest::addColumn<qint64>("expiresIn");
        QTest::addColumn<QString>("scope"); // empty: none

        // Neither the type nor the lifetime is in the body, so the expected "Bearer" and 3600 are
        // what the decoder fills in.
        QTest::newRow("snake case only, defaults") << QByteArray(R"({"access_token":"a","refresh_token":"r"})")
                                                   << u"a"_s << u"Bearer"_s << qint64(3600) << QString();
        // Both spellings of the access token are present with different values, which shows which
        // one is read.
        QTest::newRow("snake case wins") << QByteArray(
            R"({"access_token":"snake","accessToken":"camel","refresh_token":"r","scope":"agent"})")
                                         << u"snake"_s << u"Bearer"_s << qint64(3600) << u"agent"_s;
        // The values differ from the defaults on purpose: "MAC" and 60 can only come from the
        // camel case keys.
        QTest::newRow("camel case only") << QByteArray(
            R"({"accessToken":"camel","refreshToken":"r","tokenType":"MAC","expiresIn":60})")
                                         << u"camel"_s << u"MAC"_s << qint64(60) << QString();
        // A null under the first key counts as absent, so the search goes on to expiresIn and
        // finds 120 instead of stopping at the default of 3600.
        QTest::newRow("null snake lifetime falls back")
            << QByteArray(R"({"access_token":"a","refresh_token":"r","expires_in":null,"expiresIn":120})") << u"a"_s
            << u"Bearer"_s << qint64(120) << QString();
        // Zero is a value and not a gap: it ends the search at the first key, so neither the 120
        // after it nor the default is used.
        QTest::newRow("zero lifetime is kept")
            << QByteArray(R"({"access_token":"a","refresh_token":"r","expires_in":0,"expiresIn":120})") << u"a"_s
            << u"Bearer"_s << qint64(0) << QString();
        // The number 5 under token_type yields the default and not the "MAC" under the second key.
        // A wrong type here neither falls through to the other spelling, as null does for the
        // lifetime, nor fails the decoding, as it does for the access token.
        QTest::newRow("unreadable token type is Bearer")
            << QByteArray(R"({"access_token":"a","refresh_token":"r","token_type":5,"tokenType":"MAC"})") << u"a"_s
            << u"Bearer"_s << qint64(3600) << QString();
    }
    void readsTokenAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, accessToken);
        QFETCH(QString, tokenType);
        QFETCH(qint64, expiresIn);
        QFETCH(QString, scope);
        const auto answer = QuorvelJSON::decode<OAuthTokenResponse>(body);
        QCOMPARE(answer.accessToken, accessToken);
        // Each row's body carries the refresh token "r", in one spelling or the other, so no
        // column is needed for it. A new row has to keep to that.
        QCOMPARE(answer.refreshToken, u"r"_s);
        QCOMPARE(answer.tokenType, tokenType);
        QCOMPARE(answer.expiresIn, expiresIn);
        // An absent scope is turned into an empty string here, which lets the column be a plain
        // QString.
        QCOMPARE(answer.scope.value_or(QString()), scope);
    }

    void refusesTokenAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // empty: any decoding failure

        // The refresh token is missing from this body too, so the row also settles that the access
        // token is the one reported.
        QTest::newRow("no access token") << QByteArray(R"({"token_type":"Bearer"})")
                                         << u"续期响应缺少 access_token / accessToken"_s;
        // Null is treated like a missing key, so the message is the one about absence and not one
        // about a wrong type.
        QTest::newRow("no refresh token") << QByteArray(R"({"access_token":"a","refreshToken":null})")
                                          << u"续期响应缺少 refresh_token / refreshToken"_s;
        // A usable accessToken follows, yet decoding must fail: a value of the wrong type under
        // the first key is not skipped in favour of the second.
        QTest::newRow("number under the first key")
            << QByteArray(R"({"access_token":1,"accessToken":"a","refresh_token":"r"})") << QString();
        // A lifetime has to be a whole number; 1.5 is refused instead of being rounded to 1 or 2.
        QTest::newRow("fractional lifetime")
            << QByteArray(R"({"access_token":"a","refresh_token":"r","expires_in":1.5})") << QString();
    }
    void refusesTokenAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        try {
            [[maybe_unused]] const auto answer = QuorvelJSON::decode<OAuthTokenResponse>(body);
            // Reached only if decoding returned normally. QFAIL records the failure, so a body
            // that is accepted by mistake cannot pass unnoticed.
            QFAIL("decoded");
        } catch (const DecodingError &error) {
            // QString::contains is true for an empty argument, which is how a row without a
            // message accepts whatever the DecodingError says. The full description is printed
            // when the check fails.
            QVERIFY2(error.description().contains(message), qPrintable(error.description()));
        }
    }

    void writesTheSignInRequest()
    {
        const AgentLoginRequest bare{.email = u"a@b.test"_s,
                                     .password = u"pw"_s,
                                     .tenantSlug = std::nullopt,
                                     .device = {.installId = u"i"_s,
                                                .name = u"Desk"_s,
                                                .model = std::nullopt,
                                                .platform = u"linux"_s,
                                                .appVersion = std::nullopt}};
        const QJsonObject written = objectOf(QuorvelJSON::encode(bare));
        // The three members set to nullopt must be left out and not written as null: a null member
        // would make the two objects unequal.
        QCOMPARE(written, objectOf(R"({"email":"a@b.test","password":"pw",
                                       "device":{"installId":"i","name":"Desk","platform":"linux"}})"));
        // With each optional filled in, encoding and decoding again must give an equal request.
        // This covers the members that the bare request leaves out, and the reading side as well.
        AgentLoginRequest full = bare;
        full.tenantSlug = u"harbor"_s;
        full.device.model = u"PC"_s;
        full.device.appVersion = u"1.0"_s;
        QCOMPARE(QuorvelJSON::decode<AgentLoginRequest>(QuorvelJSON::encode(full)), full);
    }

    void readsTheSignInAnswer()
    {
        const auto answer = QuorvelJSON::decode<AgentLoginResponse>(wireLoginAnswer);
        // The role is compared through its raw text, so the spelling sent by the server has to
        // survive decoding.
        QCOMPARE(answer.user.role.rawValue(), u"SUPERVISOR"_s);
        // Writing the answer back must reproduce the whole object, so a member of the literal that
        // is dropped, renamed or changed on the way shows up here.
        QCOMPARE(objectOf(QuorvelJSON::encode(answer)), objectOf(wireLoginAnswer));

        // Scope is mandatory in the sign-in answer, unlike in OAuthTokenResponse, where a missing
        // one is simply none. The key is removed from a freshly parsed object, which leaves the
        // shared constant as it was.
        QJsonObject withoutScope = objectOf(wireLoginAnswer);
        withoutScope.remove(u"scope"_s);
        QVERIFY_THROWS_EXCEPTION(DecodingError,
                                 QuorvelJSON::decode<AgentLoginResponse>(QJsonDocument(withoutScope).toJson()));
    }

    void namesTheAgent_data()
    {
        QTest::addColumn<QJsonValue>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trimmed") << QJsonValue(u" Mira Okafor \n"_s) << u"Mira Okafor"_s;
        // A name of blanks only gives way to the email, which is expected exactly as stored, with
        // its leading blank and its capitals: the trimming applies to the name alone.
        QTest::newRow("blank") << QJsonValue(u"  "_s) << u" Mira@Harbor.test"_s;
        // Undefined marks the row whose user has no name key at all, as distinct from one with a
        // blank name.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << u" Mira@Harbor.test"_s;
    }
    void namesTheAgent()
    {
        QFETCH(QJsonValue, name);
        QFETCH(QString, expected);
        QJsonObject user = objectOf(wireLoginAnswer).value(u"user"_s).toObject();
        // The shared answer's email is already lower case and without blanks, so it could not show
        // whether displayName() alters it. This one can.
        user.insert(u"email"_s, u" Mira@Harbor.test"_s);
        if (name.isUndefined())
            user.remove(u"name"_s);
        else
            user.insert(u"name"_s, name);
        QCOMPARE(AgentUser::fromJson(JSONReader(user)).displayName(), expected);
    }
};

// There is no main here: this static object ties the test class to its name. The moc output is
// included after it because a class with Q_OBJECT is defined in a .cpp file and not in a header.
static const Kestrio::Testing::Registration<TstAuthWireFormats> registeredAuthWireFormats{"AuthWireFormats"};
#include "tst_AuthWireFormats.moc"

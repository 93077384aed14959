#include "StandInFixture.h"
#include "TestRegistry.h"

#include "AgentSessions.h"
#include "FaultInjector.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using Kestrio::Testing::StandInFixture;

namespace {

// Without an HTTP answer the status is 0, and a body that is not a JSON object is left empty, so
// both cases fail in the tests' comparisons.
struct AuthAnswer {
    int status = 0;
    QJsonObject body;
};

// The refusal rows edit this text by searching for parts of it, such as "Tomas", the password and
// the installId entry. A change here that breaks one of those matches would leave a row with a
// valid sign-in. The capitals in the address are accepted too, as the successful sign-ins below
// show.
const QByteArray signInTomas = R"({"email":"Tomas@Harbor.test","password":"harbor-demo-2026",
                                   "device":{"installId":"i1","name":"Desk","platform":"linux"}})";

// The token is percent-encoded because a "+" or "&" in it would otherwise change the form's
// meaning. The client id can be replaced to test a client the server does not know.
QByteArray refreshForm(const QString &refreshToken, const char *clientId = "quorvel-agent-app")
{
    return "grant_type=refresh_token&client_id=" + QByteArray(clientId)
        + "&refresh_token=" + QUrl::toPercentEncoding(refreshToken);
}

} // namespace

// How the stand-in answers what a real server refuses; the kit's own tests cover the happy paths.
class TstStandInAuthRoutes : public QObject {
    Q_OBJECT

private:
    StandInFixture m_standIn;
    QNetworkAccessManager m_network;

    // An empty bearer means no Authorization header at all, which is how the tests ask for a route
    // without signing in.
    AuthAnswer send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                    const QByteArray &contentType = "application/json", const QByteArray &bearer = {})
    {
        QNetworkRequest request(m_standIn.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        if (!bearer.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + bearer);
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, body));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // A finished reply sends no further signal, so waiting for one would only use up the ten
        // seconds.
        if (!reply->isFinished())
            finished.wait(10000);
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                QJsonDocument::fromJson(reply->readAll()).object()};
    }

    // Reads error.details.reason. A missing step on the way gives an empty string instead of a
    // failure here.
    static QString reason(const AuthAnswer &answer)
    {
        return answer.body.value(u"error").toObject().value(u"details").toObject().value(u"reason").toString();
    }

private slots:
    void initTestCase() { QVERIFY(m_standIn.start()); }

    // A wrong password, an unknown address and a foreign workspace all expect the same 401 and
    // reason, so the answer does not tell the caller which part was wrong. A malformed request
    // gets 400 and names the field at fault.
    void refusesSignIns_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reasonOrField");

        // replace() changes the array it is called on, so each row edits its own copy.
        QTest::newRow("wrong password") << QByteArray(signInTomas).replace("harbor-demo-2026", "nope") << 401
                                        << QStringLiteral("invalid_credentials");
        QTest::newRow("unknown e-mail") << QByteArray(signInTomas).replace("Tomas", "nobody") << 401
                                        << QStringLiteral("invalid_credentials");
        QTest::newRow("a workspace the agent is not in")
            << QByteArray(signInTomas).replace("\"device\"", "\"tenantSlug\":\"lumen\",\"device\"") << 401
            << QStringLiteral("invalid_credentials");
        QTest::newRow("device without install id") << QByteArray(signInTomas).replace("\"installId\":\"i1\",", "")
                                                   << 400 << QStringLiteral("device.installId");
        QTest::newRow("not JSON") << QByteArray("email=a") << 400 << QString();
    }
    void refusesSignIns()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, reasonOrField);
        const AuthAnswer answer = send("POST", QStringLiteral("api/v1/auth/agent-login"), body);
        QCOMPARE(answer.status, status);
        // The last column has two meanings: for 400 it is the field in the error, otherwise the
        // reason in its details.
        if (status == 400)
            QCOMPARE(answer.body.value(u"error").toObject().value(u"field").toString(), reasonOrField);
        else
            QCOMPARE(reason(answer), reasonOrField);
    }

    // The steps build on each other and cannot be reordered: each one uses up, expires or revokes
    // tokens that the next one relies on.
    void rotatesTokensAndChecksThem()
    {
        const AuthAnswer signedIn = send("POST", QStringLiteral("api/v1/auth/agent-login"), signInTomas);
        QCOMPARE(signedIn.status, 200);
        const QByteArray access = signedIn.body.value(u"accessToken").toString().toLatin1();
        const QString refresh = signedIn.body.value(u"refreshToken").toString();
        QCOMPARE(send("GET", QStringLiteral("api/v1/inbox/team-members"), {}, {}, access).status, 200);
        QCOMPARE(send("GET", QStringLiteral("api/v1/inbox/team-members")).status, 401);

        const QByteArray form = "application/x-www-form-urlencoded";
        // The refusal must not use up the refresh token, since the next request sends the same one
        // with the right client id and expects 200.
        QCOMPARE(send("POST", QStringLiteral("api/oauth/token"), refreshForm(refresh, "other-app"), form).body,
                 QJsonObject({{QStringLiteral("error"), QStringLiteral("invalid_client")}}));
        const AuthAnswer renewed = send("POST", QStringLiteral("api/oauth/token"), refreshForm(refresh), form);
        QCOMPARE(renewed.status, 200);
        QCOMPARE(renewed.body.value(u"token_type").toString(), QStringLiteral("Bearer"));
        // The used refresh token and the old access token stop working.
        const AuthAnswer reused = send("POST", QStringLiteral("api/oauth/token"), refreshForm(refresh), form);
        QCOMPARE(reused.status, 400);
        QCOMPARE(reused.body.value(u"error").toString(), QStringLiteral("invalid_grant"));
        QCOMPARE(send("GET", QStringLiteral("api/v1/inbox/team-members"), {}, {}, access).status, 401);

        const QByteArray renewedAccess = renewed.body.value(u"access_token").toString().toLatin1();
        // Only the access token is ended here, straight after it was issued, so the 401 that
        // follows comes from the expiry and not from a rotation.
        m_standIn.server().sessions().expireAccessTokens();
        QCOMPARE(send("GET", QStringLiteral("api/v1/inbox/team-members"), {}, {}, renewedAccess).status, 401);

        const QByteArray revocation = "client_id=quorvel-agent-app&token_type_hint=refresh_token&token="
            + QUrl::toPercentEncoding(renewed.body.value(u"refresh_token").toString());
        QCOMPARE(send("POST", QStringLiteral("api/oauth/revoke"), revocation, form).status, 200);
        // Revoking a token that is already revoked still answers 200, so a client may repeat the
        // request without harm.
        QCOMPARE(send("POST", QStringLiteral("api/oauth/revoke"), revocation, form).status, 200);
        // The revoked token was never used for a refresh, so the revocation alone explains this
        // 400.
        QCOMPARE(send("POST", QStringLiteral("api/oauth/token"),
                      refreshForm(renewed.body.value(u"refresh_token").toString()), form)
                     .status,
                 400);
    }

    void expiresAccessTokensAndAnswersRefreshesLateOnDemand_data()
    {
        QTest::addColumn<bool>("overHttp");

        QTest::newRow("ordered in process") << false;
        QTest::newRow("ordered over HTTP") << true;
    }
    void expiresAccessTokensAndAnswersRefreshesLateOnDemand()
    {
        QFETCH(bool, overHttp);
        const AuthAnswer signedIn = send("POST", QStringLiteral("api/v1/auth/agent-login"), signInTomas);
        const QByteArray access = signedIn.body.value(u"accessToken").toString().toLatin1();
        QString refresh = signedIn.body.value(u"refreshToken").toString();
        // The HTTP branch repeats this number in its JSON text; the two must stay equal, or the
        // timing check below measures the wrong delay.
        constexpr int delay = 300;
        if (overHttp) {
            QCOMPARE(send("POST", QStringLiteral("test/sessions/expire-access-tokens")).status, 204);
            // Limited to two uses, which is what the loop below counts on.
            QCOMPARE(send("POST", QStringLiteral("test/faults"),
                          R"({"method":"POST","path":"/api/oauth/token","times":2,"kind":"slow","delayMs":300})")
                         .status,
                     200);
        } else {
            m_standIn.server().sessions().expireAccessTokens();
            m_standIn.server().faults().add({.method = QStringLiteral("POST"),
                                             .path = QStringLiteral("/api/oauth/token"),
                                             .times = 2,
                                             .body = {},
                                             .delayMilliseconds = delay,
                                             .kind = StandIn::FaultKind::slow});
        }
        // Confirms that the expiry took effect, so that the refreshes below are really needed.
        QCOMPARE(send("GET", QStringLiteral("api/v1/inbox/team-members"), {}, {}, access).status, 401);

        // Each late refresh still rotates the tokens.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QElapsedTimer clock;
            clock.start();
            const AuthAnswer renewed = send("POST", QStringLiteral("api/oauth/token"), refreshForm(refresh),
                                            "application/x-www-form-urlencoded");
            QCOMPARE(renewed.status, 200);
            if (attempt < 2)
                QVERIFY2(clock.elapsed() >= delay, qPrintable(QString::number(clock.elapsed())));
            // Each refresh token works once, so the next attempt has to use the one just received.
            refresh = renewed.body.value(u"refresh_token").toString();
            const QByteArray renewedAccess = renewed.body.value(u"access_token").toString().toLatin1();
            QCOMPARE(send("GET", QStringLiteral("api/v1/inbox/team-members"), {}, {}, renewedAccess).status, 200);
        }
    }
};

// The moc include has to stay in this file, because the class with Q_OBJECT is defined here and
// not in a header.
static const Kestrio::Testing::Registration<TstStandInAuthRoutes> registeredStandInAuthRoutes{"StandInAuthRoutes"};
#include "tst_StandInAuthRoutes.moc"

/*
 * Checks how a failed HTTP answer becomes a QuorvelError, and what that error then says about
 * itself. The mapping table runs in order of precedence: a known sign-in reason in the error body
 * first, then the status code, with the raw body text as message when the body is not a
 * well-formed envelope. Further tests cover the length limit of that raw text, the retry and
 * sign-in checks, and equality. The helpers at the top build the bodies that the rows share.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/QuorvelError.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the members without their braces and closes both objects itself, so "code":"E" becomes
// {"error":{"code":"E"}}.
QByteArray envelope(const char *errorMembers)
{
    return QByteArray(R"({"error":{)") + errorMembers + "}}";
}

// A template for refusal(). The replacement is case-sensitive, so it hits the value REASON and
// leaves the key "reason" alone.
const QByteArray signInRefusal = envelope(R"("code":"AUTH","message":"Refused","details":{"reason":"REASON"})");

// Replaces in a copy, because replace() changes the array it is called on and the template is
// needed again for the next row.
QByteArray refusal(const char *reason)
{
    return QByteArray(signInRefusal).replace("REASON", reason);
}

} // namespace

class TstQuorvelError : public QObject {
    Q_OBJECT

private slots:
    void mapsAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("retryAfter"); // empty: no header
        QTest::addColumn<QuorvelError>("expected");

        // Carries neither details nor field, so rows using it are decided by the status alone.
        const QByteArray plain = envelope(R"("code":"E_CODE","message":"Server says no")");
        const QString said = u"Server says no"_s;

        // The sign-in reasons win over the status.
        QTest::newRow("invalid_credentials")
            << 401 << refusal("invalid_credentials") << u""_s << QuorvelError(QuorvelError::InvalidCredentials{});
        QTest::newRow("password_login_unavailable") << 403 << refusal("password_login_unavailable") << u""_s
                                                    << QuorvelError(QuorvelError::PasswordLoginUnavailable{});
        QTest::newRow("role_not_allowed on 403")
            << 403 << refusal("role_not_allowed") << u""_s << QuorvelError(QuorvelError::RoleNotAllowed{});
        // By status alone a 400 would become Validation, so this row shows the reason taking
        // precedence.
        QTest::newRow("workspace_ambiguous on 400")
            << 400 << refusal("workspace_ambiguous") << u""_s << QuorvelError(QuorvelError::WorkspaceAmbiguous{});
        // The text 60 of the Retry-After header arrives as the number 60.0 in the error.
        QTest::newRow("account_locked with delay")
            << 423 << refusal("account_locked") << u"60"_s << QuorvelError(QuorvelError::AccountLocked{60.0});
        QTest::newRow("ip_rate_limited with delay")
            << 429 << refusal("ip_rate_limited") << u"30"_s << QuorvelError(QuorvelError::IPRateLimited{30.0});
        QTest::newRow("email_login_disabled")
            << 403 << refusal("email_login_disabled") << u""_s << QuorvelError(QuorvelError::EmailLoginDisabled{});
        QTest::newRow("oauth_disabled") << 403 << refusal("oauth_disabled") << u""_s
                                        << QuorvelError(QuorvelError::OAuthDisabled{});
        // Reasons compare exactly; anything else, and the code, leave it to the status.
        QTest::newRow("reason in upper case")
            << 401 << refusal("INVALID_CREDENTIALS") << u""_s << QuorvelError(QuorvelError::Unauthorized{u"Refused"_s});
        QTest::newRow("unknown reason") << 403 << refusal("something_new") << u""_s
                                        << QuorvelError(QuorvelError::Forbidden{u"Refused"_s});
        // A known reason word placed in code has no effect: the 401 still gives Unauthorized.
        QTest::newRow("code is never compared") << 401 << envelope(R"("code":"invalid_credentials","message":"Who?")")
                                                << u""_s << QuorvelError(QuorvelError::Unauthorized{u"Who?"_s});
        // The reason here is a known one, yet it is ignored: an envelope needs a message, and
        // without one the entire body text becomes the message of the plain 401 error.
        const QByteArray withoutMessage = envelope(R"("code":"AUTH","details":{"reason":"invalid_credentials"})");
        QTest::newRow("reason without message is no envelope")
            << 401 << withoutMessage << u""_s
            << QuorvelError(QuorvelError::Unauthorized{QString::fromUtf8(withoutMessage)});

        // The status decides.
        QTest::newRow("400 with field") << 400 << envelope(R"("code":"E","message":"Too short","field":"title")")
                                        << u""_s << QuorvelError(QuorvelError::Validation{u"title"_s, u"Too short"_s});
        // A null field counts as no field, not as a wrong type, so the envelope still holds and
        // its message is used.
        QTest::newRow("400 with null field") << 400 << envelope(R"("code":"E","message":"Bad","field":null)") << u""_s
                                             << QuorvelError(QuorvelError::Validation{{}, u"Bad"_s});
        QTest::newRow("401") << 401 << plain << u""_s << QuorvelError(QuorvelError::Unauthorized{said});
        QTest::newRow("403") << 403 << plain << u""_s << QuorvelError(QuorvelError::Forbidden{said});
        QTest::newRow("404") << 404 << plain << u""_s << QuorvelError(QuorvelError::NotFound{said});
        // Without the server's error body, the server has no such route.
        QTest::newRow("404 without an error body")
            << 404 << QByteArray("Not Found") << u""_s << QuorvelError(QuorvelError::NotFound{u"Not Found"_s, true});
        QTest::newRow("409") << 409 << plain << u""_s << QuorvelError(QuorvelError::Conflict{said});
        // Unlike the 4xx cases above, this one keeps the server's code beside the message, as do
        // the 5xx rows below.
        QTest::newRow("422") << 422 << plain << u""_s << QuorvelError(QuorvelError::Unprocessable{u"E_CODE"_s, said});
        // No envelope means no code, so the code is empty and the raw text becomes the message.
        QTest::newRow("422 unreadable") << 422 << QByteArray("nope") << u""_s
                                        << QuorvelError(QuorvelError::Unprocessable{u""_s, u"nope"_s});
        // A 429 needs no reason to count as rate limiting; with no header the delay stays empty.
        QTest::newRow("429 without delay") << 429 << plain << u""_s << QuorvelError(QuorvelError::IPRateLimited{});
        // A 423 gets no such treatment: only the reason account_locked makes it AccountLocked, and
        // without it the header is left unused.
        QTest::newRow("423 without reason")
            << 423 << plain << u"60"_s << QuorvelError(QuorvelError::Unexpected{423, said});
        // White space alone counts as an empty body, and a fixed text naming the status stands in
        // for it.
        QTest::newRow("500 blank") << 500 << QByteArray(" \r\n\t ") << u""_s
                                   << QuorvelError(QuorvelError::Server{500, u""_s, u"HTTP 500（响应体为空）"_s});
        QTest::newRow("503 keeps no delay")
            << 503 << plain << u"120"_s << QuorvelError(QuorvelError::Server{503, u"E_CODE"_s, said});
        // These bytes do not decode as UTF-8, so the body is treated like an empty one instead of
        // showing replacement characters.
        QTest::newRow("502 not UTF-8") << 502 << QByteArray("\xff\xfe\xfa") << u""_s
                                       << QuorvelError(QuorvelError::Server{502, u""_s, u"HTTP 502（响应体为空）"_s});
        // The last status of the server range; 600 in the next row already falls outside it and
        // becomes Unexpected.
        QTest::newRow("599") << 599 << plain << u""_s << QuorvelError(QuorvelError::Server{599, u"E_CODE"_s, said});
        QTest::newRow("600") << 600 << plain << u""_s << QuorvelError(QuorvelError::Unexpected{600, said});
        QTest::newRow("418") << 418 << plain << u""_s << QuorvelError(QuorvelError::Unexpected{418, said});
        QTest::newRow("302") << 302 << QByteArray() << u""_s
                             << QuorvelError(QuorvelError::Unexpected{302, u"HTTP 302（响应体为空）"_s});

        // One wrong type anywhere makes the body no envelope.
        const QByteArray numericField = envelope(R"("code":"E","message":"m","field":5)");
        // The 5 spoils the whole envelope, not just its field: the readable message "m" is dropped
        // as well and the raw body is shown.
        QTest::newRow("field of wrong type")
            << 400 << numericField << u""_s
            << QuorvelError(QuorvelError::Validation{{}, QString::fromUtf8(numericField)});
        // The known reason stands directly in details instead of under its reason member, so it
        // must not be picked up.
        const QByteArray textDetails = envelope(R"("code":"E","message":"m","details":"role_not_allowed")");
        QTest::newRow("details of wrong type")
            << 403 << textDetails << u""_s << QuorvelError(QuorvelError::Forbidden{QString::fromUtf8(textDetails)});
        // Valid JSON is not enough. A 404 whose body is no envelope is marked as a missing route,
        // just like plain text.
        QTest::newRow("array body") << 404 << QByteArray("[]") << u""_s
                                    << QuorvelError(QuorvelError::NotFound{u"[]"_s, true});
    }
    void mapsAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, retryAfter);
        QFETCH(QuorvelError, expected);
        HTTPResponse response{.statusCode = status, .body = body};
        // An empty column means the header is absent, which is not the same as a header with an
        // empty value.
        if (!retryAfter.isEmpty())
            response.headers.insert(u"Retry-After"_s, retryAfter);
        QCOMPARE(QuorvelError::fromResponse(response), expected);
    }

    void cutsFallbackMessagesAtGraphemes_data()
    {
        // The limit is 300 characters as a reader sees them, not code units; the rows use
        // characters of one, two and four code units.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("ASCII") << QString(1000, u'x') << QString(300, u'x');
        // Text below the limit passes unchanged, including its outer white space; only a body that
        // is entirely blank is replaced.
        QTest::newRow("short text whole and untrimmed") << u"  Bad Gateway\n"_s << u"  Bad Gateway\n"_s;
        const QString accented = u"e\u0301"_s; // e and a combining acute: one character, two code units
        // 301 characters are 602 code units and must shrink to 300 characters, or 600 units.
        // Counting code units would keep just 150 of them.
        QTest::newRow("combining marks") << accented.repeated(301) << accented.repeated(300);
        const QString flag = u"\U0001F1EB\U0001F1F7"_s; // two regional indicators, four code units
        // 1600 code units come down to 1200. Both halves of a flag must stay together, or the last
        // one would show as a lone letter symbol.
        QTest::newRow("flags") << flag.repeated(400) << flag.repeated(300);
    }
    void cutsFallbackMessagesAtGraphemes()
    {
        QFETCH(QString, body);
        QFETCH(QString, message);
        // The status matters only for an empty body, so 500 appears in none of the expected texts.
        QCOMPARE(QuorvelError::fallbackMessage(500, body.toUtf8()), message);
    }

    void answersItsChecks_data()
    {
        QTest::addColumn<QuorvelError>("error");
        QTest::addColumn<bool>("retryable");
        QTest::addColumn<bool>("authenticationFailure");
        QTest::addColumn<std::optional<double>>("retryAfter");
        using E = QuorvelError;
        // The checks go by the error code, so the message can be any text.
        const auto transport = [](URLErrorCode code) { return E(E::Transport{code, u"any"_s}); };
        // A cancelled request must not be started again by a retry, although other transport
        // errors such as a timeout may be.
        QTest::newRow("cancelled") << transport(URLErrorCode::cancelled) << false << false << std::optional<double>();
        QTest::newRow("timed out") << transport(URLErrorCode::timedOut) << true << false << std::optional<double>();
        // Sending the same malformed address again cannot succeed, so this transport error is not
        // retryable either.
        QTest::newRow("bad URL") << transport(URLErrorCode::badURL) << false << false << std::optional<double>();
        QTest::newRow("unsupported URL") << transport(URLErrorCode::unsupportedURL) << false << false
                                         << std::optional<double>();
        QTest::newRow("offline") << transport(URLErrorCode::notConnectedToInternet) << true << false
                                 << std::optional<double>();
        QTest::newRow("account locked") << E(E::AccountLocked{5.0}) << true << false << std::optional(5.0);
        // Retryable does not imply a known delay: a caller has to cope with an empty retryAfter().
        QTest::newRow("rate limited") << E(E::IPRateLimited{}) << true << false << std::optional<double>();
        QTest::newRow("server") << E(E::Server{500, {}, {}}) << true << false << std::optional<double>();
        QTest::newRow("unexpected") << E(E::Unexpected{418, {}}) << false << false << std::optional<double>();
        QTest::newRow("decoding") << E(E::Decoding{u"bad"_s}) << false << false << std::optional<double>();
        QTest::newRow("unauthorized") << E(E::Unauthorized{}) << false << true << std::optional<double>();
        QTest::newRow("session expired") << E(E::SessionExpired{}) << false << true << std::optional<double>();
        QTest::newRow("forbidden") << E(E::Forbidden{}) << false << false << std::optional<double>();
        // A wrong password is no authentication failure in this sense; of the cases listed, just
        // Unauthorized and SessionExpired are.
        QTest::newRow("invalid credentials") << E(E::InvalidCredentials{}) << false << false << std::optional<double>();
    }
    void answersItsChecks()
    {
        QFETCH(QuorvelError, error);
        QFETCH(bool, retryable);
        QFETCH(bool, authenticationFailure);
        QFETCH(std::optional<double>, retryAfter);
        QCOMPARE(error.isRetryable(), retryable);
        QCOMPARE(error.isAuthenticationFailure(), authenticationFailure);
        QCOMPARE(error.retryAfter(), retryAfter);
    }

    void comparesByCaseAndPayload()
    {
        using E = QuorvelError;
        QCOMPARE(E(E::Validation{{}, u"m"_s}), E(E::Validation{{}, u"m"_s}));
        QVERIFY(E(E::Validation{{}, u"m"_s}) != E(E::Validation{u"title"_s, u"m"_s}));
        // An unknown delay differs from a delay of zero.
        QVERIFY(E(E::AccountLocked{}) != E(E::AccountLocked{0.0}));
        // Both hold the same text, so only the case tells them apart.
        QVERIFY(E(E::NotFound{u"m"_s}) != E(E::Forbidden{u"m"_s}));
        QCOMPARE(E(E::SessionExpired{}), E(E::SessionExpired{}));
    }
};

static const Kestrio::Testing::Registration<TstQuorvelError> registeredQuorvelError{"QuorvelError"};
#include "tst_QuorvelError.moc"

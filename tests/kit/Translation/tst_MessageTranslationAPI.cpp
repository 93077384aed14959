/*
 * Checks the translation call for messages held by the server, using a scripted transport that
 * records requests and plays back queued answers. The tests follow a call from its path and body,
 * through reading a success answer, to the mapping of refusals, and they also cover calls refused
 * before sending. A refusal is compared as a whole error value and, in the main table, together
 * with its retry verdict. The transport is replaced before each test function and row, and the
 * answer is queued before the call is made.
 */
#include "AccountTestSupport.h"
#include "Inbox/ScriptedInboxClient.h"
#include "ScriptedAccountClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Translation/MessageTranslationAPI.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using InboxTest::answer;
using InboxTest::bodyObject;
using InboxTest::target;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;
using E = MessageTranslationError;
using Outcome = MessageTranslationOutcome;

// Needed for the Outcome and E data columns. The macro specializes a Qt template, so it stands at
// global scope with full type names, outside the unnamed namespace.
Q_DECLARE_METATYPE(Quorvel::MessageTranslationError)
Q_DECLARE_METATYPE(Quorvel::MessageTranslationOutcome)

namespace {

HTTPResponse translationAnswer(int status, const QByteArray &body, const HTTPHeaders &headers = {})
{
    return HTTPResponse{.statusCode = status, .headers = headers, .body = body};
}

// Other is the case for errors without a kind of their own; the helper keeps the expected values
// below short.
E otherError(QuorvelError error)
{
    return E(E::Other{std::move(error)});
}

} // namespace

// Translating a message the server keeps: the request carries only the id (one encoded path segment)
// and the locale, and every answer becomes exactly one outcome or one error.
class TstMessageTranslationAPI : public QObject {
    Q_OBJECT

    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    // Each call gives a new client over the fixture's transport. Consent defaults to on, and only
    // the consent test turns it off.
    [[nodiscard]] MessageTranslationAPI api(bool consent = true) const
    {
        return MessageTranslationAPI(Kestrio::Testing::scriptedAccountClient(m_transport, AccountTest::at(2), consent));
    }

private slots:
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    // The slash becomes %2F and the space %20, so a/b c stays one segment. In ../inbox the dots
    // may stay, because with its slash escaped the segment is no longer a step to the parent path.
    void sendsTheIdAsOneSegmentAndOnlyTheLocale_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u"m-1"_s << u"/api/v1/messages/m-1/translate"_s;
        QTest::newRow("a slash and spaces") << u"a/b c"_s << u"/api/v1/messages/a%2Fb%20c/translate"_s;
        QTest::newRow("dots") << u"../inbox"_s << u"/api/v1/messages/..%2Finbox/translate"_s;
    }
    void sendsTheIdAsOneSegmentAndOnlyTheLocale()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        m_transport->enqueue(translationAnswer(200, R"({"text":"Hello"})"));
        // The second field is the cached flag; it is false because the answer has no such key.
        QCOMPARE(waitForTask(api().translate(id, u"zh-Hant"_s)), Outcome(Outcome::Translated{u"Hello"_s, false}));
        QCOMPARE(m_transport->requests().size(), 1);
        const HTTPRequest &sent = m_transport->requests().constFirst();
        QCOMPARE(sent.method, u"POST"_s);
        QCOMPARE(target(sent), path);
        // The whole body is compared, so sending the message text or any further key along would
        // fail here.
        QCOMPARE(bodyObject(sent), (QJsonObject{{u"targetLocale"_s, u"zh-Hant"_s}}));
    }

    // Escaping cannot rescue these ids. An empty one would leave two slashes side by side, and the
    // dot forms would be resolved away as path steps.
    void refusesIdsThatAreNoSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << u"."_s;
        QTest::newRow("dot dot") << u".."_s;
    }
    // No answer is queued, since the refusal has to come before the transport is used.
    void refusesIdsThatAreNoSegment()
    {
        QFETCH(QString, id);
        const std::optional<E> error = failureOf<E>(api().translate(id, u"en"_s));
        QVERIFY(error && error->as<E::Other>());
        QVERIFY(m_transport->requests().isEmpty());
    }

    // Only the status same_language changes the outcome, and it wins over a text. A missing or
    // null status with a text is a translation, a missing or null cached flag reads as false, and
    // unknown keys are ignored.
    void readsSuccessBodies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("same language, with a text")
            << 200 << QByteArray(R"({"status":"same_language","text":"Hi"})") << Outcome(Outcome::SameLanguage{});
        QTest::newRow("padding kept, not cached") << 200 << QByteArray(R"({"status":"ok","text":"  Hola\n"})")
                                                  << Outcome(Outcome::Translated{u"  Hola\n"_s, false});
        QTest::newRow("cached") << 200 << QByteArray(R"({"text":"Hola","cached":true,"extra":1})")
                                << Outcome(Outcome::Translated{u"Hola"_s, true});
        // A 201 answer is read like a 200, so success must not be narrowed to 200 alone.
        QTest::newRow("201 is a success")
            << 201 << QByteArray(R"({"text":"Hola"})") << Outcome(Outcome::Translated{u"Hola"_s, false});
        QTest::newRow("nulls") << 200 << QByteArray(R"({"status":null,"text":"Hola","cached":null})")
                               << Outcome(Outcome::Translated{u"Hola"_s, false});
    }
    void readsSuccessBodies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Outcome, outcome);
        m_transport->enqueue(translationAnswer(status, body));
        QCOMPARE(waitForTask(api().translate(u"m1"_s, u"es"_s)), outcome);
    }

    // Two failures are told apart. A body that parses but holds no usable text names its status,
    // with nil for a missing one; a body that does not parse, or has a wrong type, gets the fixed
    // message. Status matching is case-sensitive, so SAME_LANGUAGE is not the same-language
    // answer.
    void unreadableSuccessBodiesAreDecodingFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank text") << QByteArray(R"({"status":"ok","text":"  \n"})")
                                    << u"translate 响应没有译文（status=ok）"_s;
        QTest::newRow("empty object") << QByteArray("{}") << u"translate 响应没有译文（status=nil）"_s;
        QTest::newRow("capital status") << QByteArray(R"({"status":"SAME_LANGUAGE"})")
                                        << u"translate 响应没有译文（status=SAME_LANGUAGE）"_s;
        QTest::newRow("not JSON") << QByteArray("<html>") << u"解析 translate 的响应失败"_s;
        QTest::newRow("wrong type") << QByteArray(R"({"text":5})") << u"解析 translate 的响应失败"_s;
    }
    void unreadableSuccessBodiesAreDecodingFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_transport->enqueue(translationAnswer(200, body));
        const std::optional<E> error = failureOf<E>(api().translate(u"m1"_s, u"es"_s));
        QVERIFY(error);
        // Compares the whole error, so the message must match to its end, without parser details
        // added.
        QCOMPARE(*error, otherError(QuorvelError(QuorvelError::Decoding{message})));
    }

    // Each row pairs a refusal with its error and with whether trying again makes sense. Rate
    // limits and upstream failures are retryable; the other errors in this table are not.
    void mapsEveryRefusal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("retryAfterHeader");
        QTest::addColumn<E>("error");
        QTest::addColumn<bool>("retryable");
        // Wraps the given members in the error envelope and closes its three braces, so a row only
        // spells out what lies inside details.
        const auto details = [](const QByteArray &inside) {
            return QByteArray(R"({"error":{"code":"x","details":{)") + inside + "}}}";
        };
        // The body asks for 12.5 and the header for 30; the body's value is kept.
        QTest::newRow("429, details win over the header")
            << 429 << details(R"("retryAfter":12.5)") << u"30"_s << E(E::RateLimited{12.5}) << true;
        QTest::newRow("429, the header") << 429 << QByteArray() << u"30"_s << E(E::RateLimited{30.0}) << true;
        QTest::newRow("429, no wait") << 429 << QByteArray() << QString() << E(E::RateLimited{}) << true;
        // The reason is carried in the error, so callers can tell a feature switched off for the
        // workspace from one the plan lacks.
        QTest::newRow("403 workspace off") << 403 << details(R"("reason":"tenant_feature_disabled")") << QString()
                                           << E(E::FeatureDisabled{u"tenant_feature_disabled"_s}) << false;
        QTest::newRow("403 plan off") << 403 << details(R"("reason":"plan_feature_disabled")") << QString()
                                      << E(E::FeatureDisabled{u"plan_feature_disabled"_s}) << false;
        QTest::newRow("403 quota") << 403 << details(R"("reason":"quota_exceeded")") << QString()
                                   << E(E::QuotaExceeded{}) << false;
        // For a 400 the reason is not consulted: too_long still gives the locale error, whereas a
        // 502 with the same reason means the text is too long.
        QTest::newRow("400 whatever it says")
            << 400 << details(R"("reason":"too_long")") << QString() << E(E::UnsupportedLocale{}) << false;
        QTest::newRow("404") << 404 << QByteArray("gone") << QString() << E(E::NotFound{}) << false;
        QTest::newRow("422") << 422 << QByteArray() << QString() << E(E::Unavailable{}) << false;
        QTest::newRow("502 too long") << 502 << details(R"("reason":"too_long")") << QString() << E(E::TooLong{})
                                      << false;
        // Reasons are matched by exact case. In capitals this one is unknown, so the error falls
        // back to the plain upstream failure and becomes retryable.
        QTest::newRow("502 capitals") << 502 << details(R"("reason":"TOO_LONG")") << QString() << E(E::UpstreamFailed{})
                                      << true;
        QTest::newRow("502 no body") << 502 << QByteArray() << QString() << E(E::UpstreamFailed{}) << true;
        // A number where the reason string belongs must not turn into a decoding failure; the
        // status alone then decides.
        QTest::newRow("502 a body of the wrong shape") << 502 << QByteArray(R"({"error":{"details":{"reason":7}}})")
                                                       << QString() << E(E::UpstreamFailed{}) << true;
    }
    void mapsEveryRefusal()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, retryAfterHeader);
        QFETCH(E, error);
        QFETCH(bool, retryable);
        HTTPHeaders headers;
        // An empty column means that the header is left out, not that it is sent with an empty
        // value.
        if (!retryAfterHeader.isEmpty())
            headers.insert(u"Retry-After"_s, retryAfterHeader);
        m_transport->enqueue(translationAnswer(status, body, headers));
        const std::optional<E> failure = failureOf<E>(api().translate(u"m1"_s, u"en"_s));
        QVERIFY(failure);
        QCOMPARE(*failure, error);
        QCOMPARE(isRetryable(*failure), retryable);
    }

    // A 403 gets its own error only for a known reason in the expected case. Without a body, or
    // with QUOTA_EXCEEDED in capitals, it goes to the shared mapping, as does a 500.
    void otherRefusalsKeepTheSharedMapping_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("403 without a body") << 403 << QByteArray();
        QTest::newRow("403 reason in capitals")
            << 403 << QByteArray(R"({"error":{"details":{"reason":"QUOTA_EXCEEDED"}}})");
        QTest::newRow("500") << 500 << QByteArray();
    }
    void otherRefusalsKeepTheSharedMapping()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const HTTPResponse response = translationAnswer(status, body);
        m_transport->enqueue(response);
        const std::optional<E> failure = failureOf<E>(api().translate(u"m1"_s, u"en"_s));
        QVERIFY(failure);
        // The expected error is built from the same response that was queued, so this checks that
        // the response is passed on whole and not what the shared mapping says about it.
        QCOMPARE(*failure, otherError(QuorvelError::fromResponse(response)));
    }

    // No answer is queued here: the missing consent must stop the call before the transport is
    // reached.
    void withoutConsentNothingIsSent()
    {
        const std::optional<E> failure = failureOf<E>(api(false).translate(u"m1"_s, u"en"_s));
        QVERIFY(failure);
        const auto *other = failure->as<E::Other>();
        QVERIFY(other && other->error.as<QuorvelError::AIConsentRequired>());
        QVERIFY(m_transport->requests().isEmpty());
    }

    // The failure still has the translation error type, yet isCancellationError must see through
    // it. Otherwise a cancelled call would look like a failed translation.
    void aCancellationStaysOne()
    {
        m_transport->enqueue(QuorvelError::cancelled());
        const std::optional<E> failure = failureOf<E>(api().translate(u"m1"_s, u"en"_s));
        QVERIFY(failure);
        QVERIFY(isCancellationError(*failure));
    }
};

// The include below brings in the generated meta-object code and must come after the class, which
// is defined in this source file.
static const Kestrio::Testing::Registration<TstMessageTranslationAPI> registeredMessageTranslationAPI{
    "MessageTranslationAPI"};
#include "tst_MessageTranslationAPI.moc"

/*
 * Runs the draft translation client against a scripted transport and checks the rules for locales
 * and undo as plain values. The request tests queue what the transport will answer, run a call to
 * its end, compare the result or error, and often look at the recorded request too. The fixture
 * and the clients it builds share one transport, so a request made by a client shows up in the
 * fixture's list. Refusals made before sending are proved by that list staying empty. Test
 * functions with a matching _data function run once for each row.
 */
#include "AccountTestSupport.h"
#include "Inbox/ScriptedInboxClient.h"
#include "ScriptedAccountClient.h"
#include "TaskFailure.h"
#include "TestRegistry.h"

#include "QuorvelKit/Translation/DraftTranslationAPI.h"
#include "QuorvelKit/Translation/DraftTranslationTarget.h"
#include "QuorvelKit/Translation/DraftTranslationUndo.h"
#include "QuorvelKit/Translation/TranslationPreferences.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using Kestrio::Testing::failureOf;
using Kestrio::Testing::ScriptedHTTPTransport;
using Kestrio::Testing::waitForTask;

// Test data columns store their values by meta type, so the error must be one to be used in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(DraftTranslationError)

namespace QTest {

// QCOMPARE prints its operands through QTest::toString. The specialization must be seen before the
// first comparison that uses it, hence its place above the tests.
template<>
char *toString(const DraftTranslationError &error)
{
    // QTest releases the returned string with delete[], so it needs a heap copy; the pointer from
    // what() belongs to the error.
    return qstrdup(error.what());
}

} // namespace QTest

namespace {

HTTPResponse reply(int status, const QByteArray &body = {}, const HTTPHeaders &headers = {})
{
    return HTTPResponse{.statusCode = status, .headers = headers, .body = body};
}

// Puts the details where the error mapping looks for them, under error.details. A reason of
// bad_locale gives {"error":{"code":"x","details":{"reason":"bad_locale"}}}.
QByteArray reasonBody(const QJsonObject &details)
{
    return QJsonDocument(QJsonObject{{u"error"_s, QJsonObject{{u"code"_s, u"x"_s}, {u"details"_s, details}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Draft translation: availability, the translation request, its errors, the locale rules and undo.
class TstDraftTranslationAPI : public QObject {
    Q_OBJECT

    std::shared_ptr<ScriptedHTTPTransport> m_transport;

    // Builds a new client on each call, but over the same transport. Consent is on by default, so
    // a test about refusal or about reads has to turn it off itself.
    [[nodiscard]] DraftTranslationAPI api(bool consent = true) const
    {
        return DraftTranslationAPI(Kestrio::Testing::scriptedAccountClient(m_transport, AccountTest::at(2), consent));
    }

private slots:
    // QTest calls this before each test function and each data row, so queued answers and recorded
    // requests never leak from one row into the next.
    void init() { m_transport = std::make_shared<ScriptedHTTPTransport>(); }

    // A field of the wrong type reads as missing and does not fail the check: "yes" is no boolean
    // and 4 is no string, so that row equals a default context. An empty locale also counts as
    // missing, while a single space is kept.
    void readsAvailabilityLeniently_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<DraftTranslationContext>("expected");
        QTest::newRow("available, ja") << QByteArray(R"({"available":true,"targetLocale":"ja"})")
                                       << DraftTranslationContext{true, std::nullopt, u"ja"_s};
        QTest::newRow("wrong types and empty locale")
            << QByteArray(R"({"available":"yes","targetLocale":"","reason":4})") << DraftTranslationContext{};
        QTest::newRow("blank locale kept") << QByteArray(R"({"available":false,"reason":"off","targetLocale":" "})")
                                           << DraftTranslationContext{false, u"off"_s, u" "_s};
    }
    void readsAvailabilityLeniently()
    {
        QFETCH(QByteArray, body);
        QFETCH(DraftTranslationContext, expected);
        m_transport->enqueue(reply(200, body));
        QCOMPARE(waitForTask(api(false).context(u"c/1"_s)), expected);
        // A read carries no content: it goes without consent, the id as one segment.
        QCOMPARE(m_transport->requests().constFirst().method, u"GET"_s);
        // The slash in c/1 must arrive as %2F. Left as it is, it would split the id into two path
        // segments and address another resource.
        QCOMPARE(InboxTest::target(m_transport->requests().constFirst()),
                 u"/api/v1/inbox/conversations/c%2F1/translate-draft"_s);
    }

    // Dots are not changed by percent-encoding, and a segment of two dots means the parent path.
    // Such an id is therefore refused before anything is sent, with the cause held as the wrapped
    // error.
    void refusesAnIdThatLeavesItsSegment()
    {
        const auto error = failureOf<DraftTranslationError>(api().context(u".."_s));
        QVERIFY(error && error->wrappedError());
        QVERIFY(m_transport->requests().isEmpty());
    }

    // Leniency ends at the fields: valid JSON whose top level is an array is a decoding failure,
    // not an empty context.
    void aBodyThatIsNoObjectFailsTheCheck()
    {
        m_transport->enqueue(reply(200, "[1]"));
        const auto error = failureOf<DraftTranslationError>(api().context(u"c1"_s));
        const std::optional<QuorvelError> wrapped = error ? error->wrappedError() : std::nullopt;
        QVERIFY(wrapped);
        // The pointer refers into wrapped and is null when another kind of error is held, so
        // wrapped must stay alive while it is used. Only the start of the message is compared,
        // because details of the parse failure may follow.
        const auto *decoding = wrapped->as<QuorvelError::Decoding>();
        QVERIFY(decoding && decoding->message.startsWith(u"解析 translate-draft GET 的响应失败: "_s));
    }

    // An empty optional in the second column stands for the same-language result. The first row
    // shows that the status is decided before the text: "Hola" is ignored there.
    void translatesTheTextAsTyped_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("translated");
        QTest::newRow("same language wins over a text")
            << QByteArray(R"({"status":"same_language","text":"Hola"})") << std::optional<QString>();
        QTest::newRow("padding kept") << QByteArray(R"({"status":"ok","text":"  Hola  "})")
                                      << std::optional(u"  Hola  "_s);
    }
    void translatesTheTextAsTyped()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, translated);
        m_transport->enqueue(reply(200, body));
        // The draft has a leading space and a trailing newline on purpose; the body comparison
        // below fails if either is trimmed on the way out.
        const DraftTranslationResult result = waitForTask(api().translate(u"c1"_s, u" Hello \n"_s, u"es"_s));
        if (translated)
            QCOMPARE(result.as<DraftTranslationResult::Translated>()->text, *translated);
        else
            QVERIFY(result.is<DraftTranslationResult::SameLanguage>());
        const HTTPRequest &request = m_transport->requests().constFirst();
        QCOMPARE(request.method, u"POST"_s);
        // Comparing whole objects also catches an added key. The outer parentheses keep the commas
        // inside the braces from being read as macro arguments.
        QCOMPARE(InboxTest::bodyObject(request),
                 (QJsonObject{{u"targetLocale"_s, u"es"_s}, {u"text"_s, u" Hello \n"_s}}));
    }

    // Text made only of spaces is no translation, although padding around real text is kept. A
    // missing status is written as nil in the message. A number as text fails earlier, while
    // parsing, and so carries the other message.
    void answersWithoutATranslationFail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank text") << QByteArray(R"({"status":"ok","text":"  "})")
                                    << u"translate-draft 返回 status=ok 但没有译文"_s;
        QTest::newRow("empty object") << QByteArray("{}") << u"translate-draft 返回 status=nil 但没有译文"_s;
        QTest::newRow("text a number") << QByteArray(R"({"text":3})") << u"解析 translate-draft POST 的响应失败: "_s;
    }
    void answersWithoutATranslationFail()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_transport->enqueue(reply(200, body));
        const auto error = failureOf<DraftTranslationError>(api().translate(u"c1"_s, u"Hi"_s, u"es"_s));
        const std::optional<QuorvelError> wrapped = error ? error->wrappedError() : std::nullopt;
        QVERIFY(wrapped);
        const auto *decoding = wrapped->as<QuorvelError::Decoding>();
        QVERIFY(decoding);
        // Compares the start only, since the parse message goes on after its colon. On a mismatch
        // the actual message is printed.
        QVERIFY2(decoding->message.startsWith(message), qPrintable(decoding->message));
    }

    // An empty optional means that the request goes out. The limit includes 8000 itself and counts
    // UTF-16 units, the units of QString::size().
    void refusesLocallyWhatCannotGo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<std::optional<DraftTranslationError>>("expected");
        using E = DraftTranslationError;
        QTest::newRow("8000 units go") << QString(8000, u'a') << true << std::optional<E>();
        QTest::newRow("8001 units") << QString(8001, u'a') << true << std::optional(E(E::TooLong{8000}));
        // The emoji is a surrogate pair, so the length is 7999 + 2 = 8001 units although a reader
        // sees 8000 characters.
        QTest::newRow("a two-unit character counts twice")
            << QString(7999, u'a') + u"😀"_s << true << std::optional(E(E::TooLong{8000}));
        QTest::newRow("blank") << u" \n "_s << true << std::optional(E(E::EmptyDraft{}));
        QTest::newRow("no consent") << u"Hi"_s << false
                                    << std::optional(E(E::Other{QuorvelError(QuorvelError::AIConsentRequired{})}));
    }
    void refusesLocallyWhatCannotGo()
    {
        QFETCH(QString, text);
        QFETCH(bool, consent);
        QFETCH(std::optional<DraftTranslationError>, expected);
        // An answer is queued for the refused rows too. If such a draft were sent after all, the
        // call would succeed and the comparison with the expected error would fail.
        m_transport->enqueue(reply(200, R"({"text":"x"})"));
        auto task = api(consent).translate(u"c1"_s, text, u"es"_s);
        if (!expected) {
            (void)waitForTask(std::move(task));
            // Only the sending matters for this row, so the translation itself is dropped.
            QCOMPARE(m_transport->requests().size(), 1);
            return;
        }
        QCOMPARE(failureOf<DraftTranslationError>(std::move(task)), expected);
        QVERIFY(m_transport->requests().isEmpty());
    }

    // The reason in the body is weighed together with the status: a 502 is an upstream failure
    // unless its reason says the text was too long. Statuses and reasons without a rule of their
    // own, such as 500 or a 422 with bad_locale, end in Other with the shared mapping inside.
    void mapsStatusesToErrors_data()
    {
        QTest::addColumn<HTTPResponse>("response");
        QTest::addColumn<DraftTranslationError>("expected");
        using E = DraftTranslationError;
        // Builds the expected error from the very response that is queued, so these rows check
        // that the response reaches the shared mapping, not what that mapping makes of it.
        const auto other
            = [](const HTTPResponse &response) { return E(E::Other{QuorvelError::fromResponse(response)}); };
        const HTTPHeaders retry{{u"Retry-After"_s, u"30"_s}};
        // The wait in the body, 12.5, beats the 30 in the header. The next two rows take the body
        // away and then the header, which leaves a rate limit without a wait.
        QTest::newRow("429 body wins") << reply(429, reasonBody({{u"retryAfter"_s, 12.5}}), retry)
                                       << E(E::RateLimited{12.5});
        QTest::newRow("429 header") << reply(429, {}, retry) << E(E::RateLimited{30.0});
        QTest::newRow("429 neither") << reply(429) << E(E::RateLimited{});
        QTest::newRow("422 NO-PLATFORM-MODEL")
            << reply(422, reasonBody({{u"reason"_s, u"NO-PLATFORM-MODEL"_s}})) << E(E::NotEnabled{});
        const HTTPResponse otherReason = reply(422, reasonBody({{u"reason"_s, u"bad_locale"_s}}));
        QTest::newRow("422 other") << otherReason << other(otherReason);
        QTest::newRow("403 quota-exceeded")
            << reply(403, reasonBody({{u"reason"_s, u"quota-exceeded"_s}})) << E(E::QuotaExhausted{});
        QTest::newRow("403 no body") << reply(403) << E(E::NotEnabled{});
        // A length refusal by the server becomes the same error, with the same 8000, as the local
        // length check.
        QTest::newRow("502 TOO_LONG") << reply(502, reasonBody({{u"reason"_s, u"TOO_LONG"_s}})) << E(E::TooLong{8000});
        QTest::newRow("502 other") << reply(502, "oops") << E(E::UpstreamFailed{});
        QTest::newRow("500") << reply(500) << other(reply(500));
    }
    void mapsStatusesToErrors()
    {
        QFETCH(HTTPResponse, response);
        QFETCH(DraftTranslationError, expected);
        m_transport->enqueue(response);
        QCOMPARE(failureOf<DraftTranslationError>(api().translate(u"c1"_s, u"Hi"_s, u"es"_s)), std::optional(expected));
        // The availability check maps the same way.
        m_transport->enqueue(response);
        // The translate call above used up its queued response, so the same one was queued again
        // for this call.
        QCOMPARE(failureOf<DraftTranslationError>(api().context(u"c1"_s)), std::optional(expected));
    }

    // The transport can be given an error in place of a response. The cancellation comes back
    // wrapped, and must still be recognisable as one to callers that treat it apart from failures.
    void aCancellationStaysOne()
    {
        m_transport->enqueue(QuorvelError::cancelled());
        const auto error = failureOf<DraftTranslationError>(api().translate(u"c1"_s, u"Hi"_s, u"es"_s));
        QVERIFY(error && error->wrappedError() && error->wrappedError()->isCancellation());
    }

    // Each input goes through two normalizers. The preference falls back to en when nothing
    // matches, while the target stays empty: sv-SE gives en and nothing, but EN_gb gives en from
    // both.
    void localeRules_data()
    {
        QTest::addColumn<std::optional<QString>>("input");
        QTest::addColumn<QString>("preference");
        QTest::addColumn<std::optional<QString>>("target");
        const auto none = std::optional<QString>();
        QTest::newRow("absent") << none << u"en"_s << none;
        QTest::newRow("blank") << std::optional(u"  "_s) << u"en"_s << none;
        QTest::newRow("zh_hans with spaces")
            << std::optional(u" zh_hans "_s) << u"zh-Hans"_s << std::optional(u"zh-Hans"_s);
        QTest::newRow("ZH-HANT") << std::optional(u"ZH-HANT"_s) << u"zh-Hant"_s << std::optional(u"zh-Hant"_s);
        QTest::newRow("zh-HK") << std::optional(u"zh-HK"_s) << u"zh-Hant"_s << std::optional(u"zh-Hant"_s);
        // The region decides here over the script: HK leads to zh-Hant even though Hans is written
        // out.
        QTest::newRow("zh-Hans-HK") << std::optional(u"zh-Hans-HK"_s) << u"zh-Hant"_s << std::optional(u"zh-Hant"_s);
        QTest::newRow("zh-SG") << std::optional(u"zh-SG"_s) << u"zh-Hans"_s << std::optional(u"zh-Hans"_s);
        QTest::newRow("ja_JP") << std::optional(u"ja_JP"_s) << u"ja"_s << std::optional(u"ja"_s);
        QTest::newRow("EN_gb") << std::optional(u"EN_gb"_s) << u"en"_s << std::optional(u"en"_s);
        QTest::newRow("fr-CA") << std::optional(u"fr-CA"_s) << u"fr"_s << std::optional(u"fr"_s);
        QTest::newRow("sv-SE") << std::optional(u"sv-SE"_s) << u"en"_s << none;
        QTest::newRow("de") << std::optional(u"de"_s) << u"en"_s << none;
        QTest::newRow("lone hyphen") << std::optional(u"-"_s) << u"en"_s << none;
    }
    void localeRules()
    {
        QFETCH(std::optional<QString>, input);
        QFETCH(QString, preference);
        QFETCH(std::optional<QString>, target);
        QCOMPARE(TranslationPreferences::normalizedLocale(input), preference);
        QCOMPARE(DraftTranslationTarget::normalizedLocale(input), target);
    }

    // The first argument is the user's choice, the second the server's locale. Both are normalized
    // before they are compared, so ja against ja-JP adds nothing. An unsupported choice such as xx
    // is dropped, and the effective target then falls back to the server's locale, fr_FR becoming
    // fr.
    void choicesAddOnlyWhatTheServerDidNotInfer()
    {
        using namespace DraftTranslationTarget;
        QCOMPARE(explicitChoice(u"ja"_s, u"ja-JP"_s), std::nullopt);
        QCOMPARE(explicitChoice(u"ja"_s, u"fr"_s), std::optional(u"ja"_s));
        QCOMPARE(explicitChoice(u"xx"_s, u"fr"_s), std::nullopt);
        QCOMPARE(effectiveTarget(u"es"_s, u"fr"_s), std::optional(u"es"_s));
        QCOMPARE(effectiveTarget(u"xx"_s, u"fr_FR"_s), std::optional(u"fr"_s));
        QCOMPARE(effectiveTarget(std::nullopt, std::nullopt), std::nullopt);
    }

    // A record continues the chain when its source text equals the previous result: A to B, then B
    // to C, undoes to A. Once the draft was edited in between, the next record starts a new chain
    // from the edited text. Taking the original resets the value to its default state.
    void undoGoesBackToTheStartOfAChain()
    {
        DraftTranslationUndo chain;
        QVERIFY(!chain.canUndo());
        chain.record(u"A"_s, u"B"_s, u"es"_s);
        chain.record(u"B"_s, u"C"_s, u"fr"_s);
        QCOMPARE(chain.targetLocale, std::optional(u"fr"_s));
        QCOMPARE(chain.takeOriginal(), std::optional(u"A"_s));
        QCOMPARE(chain, DraftTranslationUndo{});

        DraftTranslationUndo edited;
        edited.record(u"A"_s, u"B"_s, u"es"_s);
        edited.record(u"B edited"_s, u"C"_s, u"fr"_s);
        QCOMPARE(edited.takeOriginal(), std::optional(u"B edited"_s));

        DraftTranslationUndo cleared;
        cleared.record(u"A"_s, u"B"_s, u"es"_s);
        // A draft of one space still counts as a draft, so undo stays possible; only a wholly
        // empty draft clears it.
        cleared.draftDidChange(u" "_s);
        QVERIFY(cleared.canUndo());
        cleared.draftDidChange(QString());
        QVERIFY(!cleared.canUndo());
    }
};

// The moc include has to follow the class, because the Q_OBJECT class is defined in this source
// file and its generated code needs the full definition.
static const Kestrio::Testing::Registration<TstDraftTranslationAPI> registeredDraftTranslationAPI{
    "DraftTranslationAPI"};
#include "tst_DraftTranslationAPI.moc"

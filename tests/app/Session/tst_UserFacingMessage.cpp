/*
 * Pins down the sentence shown for many kinds of failure, as tables of input and exact English
 * text. Kit errors turn into fixed sentences or into the server's own words, and server words that
 * speak of billing are replaced with a neutral sentence pointing to the workspace admin.
 * featureGateMessage gives the same neutral sentences for error codes, and retryWaitText words the
 * time left before another try. The texts are compared literally, so a change of wording has to be
 * made here too.
 */
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Networking/FeatureError.h"
#include "Session/UserFacingMessage.h"

#include <QTest>

#include <cmath>
#include <limits>

using Quorvel::QuorvelError;
using Quorvel::URLErrorCode;

namespace {

// A case set for FeatureError with a single case that wraps a QuorvelError, enough to see how a
// wrapped kit error is treated.
struct TestFeatureCases {
    using Other = Quorvel::WrapsQuorvelError::Other;
    using Case = std::variant<Other>;
    static constexpr std::string_view typeName = "TestFeatureError";
    static constexpr std::array<std::string_view, 1> caseNames{"other"};
};

// Comparisons are exact down to the apostrophe: this sentence has a straight one, the next a
// typographic one.
const QString notEnabled = QStringLiteral("This feature isn't enabled for your workspace. Ask your workspace admin.");
const QString unavailableNow
    = QStringLiteral("This feature isn’t available for your workspace right now. Ask your workspace admin.");
// The fallback, expected both for blank server messages and for errors that are not a
// QuorvelError.
const QString generic = QStringLiteral("Something went wrong. Please try again.");

} // namespace

// Holds every failure to the one neutral sentence the agent sees, billing wording kept away.
class TstUserFacingMessage : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    // Stops the class early when the English texts are not in place, as the literal comparisons
    // below would then fail for a reason unrelated to the mapping.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void quorvelErrorTexts_data()
    {
        QTest::addColumn<QuorvelError>("error");
        QTest::addColumn<QString>("expected");
        using E = QuorvelError;
        QTest::newRow("offline") << E(E::Transport{URLErrorCode::notConnectedToInternet, {}})
                                 << "No internet connection. Check your connection and try again.";
        QTest::newRow("connection lost is offline") << E(E::Transport{URLErrorCode::networkConnectionLost, {}})
                                                    << "No internet connection. Check your connection and try again.";
        QTest::newRow("timed out") << E(E::Transport{URLErrorCode::timedOut, {}})
                                   << "The request timed out. Please try again.";
        // A transport code without a sentence of its own gets the general network text, and the
        // detail "host" stays hidden.
        QTest::newRow("other transport") << E(E::Transport{URLErrorCode::cannotFindHost, QStringLiteral("host")})
                                         << "Something went wrong with the network. Please try again.";
        QTest::newRow("decoding hides its message")
            << E(E::Decoding{QStringLiteral("key path a.b")})
            << "The app couldn’t read the server’s response and may need an update. Please report this to your "
               "technical team.";
        // 61.0 seconds is 1 * 60 + 1, so both minutes and seconds are named; retryWaits checks the
        // same split by itself.
        QTest::newRow("locked") << E(E::AccountLocked{61.0})
                                << "Too many failed sign-in attempts, so this account is temporarily locked. Try again "
                                   "in 1 minutes 1 seconds.";
        QTest::newRow("rate limited, no wait")
            << E(E::IPRateLimited{}) << "Too many attempts from this device. Please try again later.";
        // The server's "token bad" is dropped, and the sentence is the same as for SessionExpired
        // in the next row.
        QTest::newRow("unauthorized reads as expired")
            << E(E::Unauthorized{QStringLiteral("token bad")}) << "Your session has expired. Please sign in again.";
        QTest::newRow("expired") << E(E::SessionExpired{}) << "Your session has expired. Please sign in again.";
        // The message contains billing wording, but here it is not even looked at for display: the
        // fixed sentence replaces it whole.
        QTest::newRow("ai handling") << E(E::AIHandlingUnavailable{QStringLiteral("upgrade now")})
                                     << "AI replies aren’t available for this workspace right now. Ask your workspace "
                                        "admin.";
        QTest::newRow("not found") << E(E::NotFound{QStringLiteral("x")})
                                   << "This couldn’t be found — it may have been deleted.";
        // The second value, true, changes the sentence from a deleted item to a feature the server
        // lacks. The message is hidden in both cases.
        QTest::newRow("no such route on the server") << E(E::NotFound{QStringLiteral("HTTP 404（响应体为空）"), true})
                                                     << "This feature isn’t available on this server.";
        // Validation shows the server's words, alone when no field is given and behind "Invalid
        // email: " when the field is "email".
        QTest::newRow("validation without field")
            << E(E::Validation{std::nullopt, QStringLiteral("is too long")}) << "is too long";
        QTest::newRow("validation with field")
            << E(E::Validation{QStringLiteral("email"), QStringLiteral("is invalid")}) << "Invalid email: is invalid";
        // Showing a blank message would leave the agent with nothing to read, so the generic text
        // steps in.
        QTest::newRow("validation blank") << E(E::Validation{std::nullopt, QStringLiteral("")}) << generic;
        // Only the message is swapped for the neutral sentence; the prefix naming the field is
        // kept.
        QTest::newRow("validation with billing")
            << E(E::Validation{QStringLiteral("seats"), QStringLiteral("Please upgrade")})
            << QStringLiteral("Invalid seats: ") + notEnabled;
        // Quota wording, found whatever its letter case, leads to the "right now" sentence, while
        // upgrade and payment wording lead to notEnabled.
        QTest::newRow("forbidden quota") << E(E::Forbidden{QStringLiteral("Daily QUOTA reached")}) << unavailableNow;
        QTest::newRow("forbidden plain") << E(E::Forbidden{}) << "You don’t have permission to do that.";
        QTest::newRow("conflict") << E(E::Conflict{QStringLiteral("x")})
                                  << "Someone else just updated this conversation. Refresh and try again.";
        QTest::newRow("unprocessable shows the server's words")
            << E(E::Unprocessable{QStringLiteral("c"), QStringLiteral("Tag is too long")}) << "Tag is too long";
        // Billing words joined by an underscore, as in an error code, still count, so this message
        // is not shown as written.
        QTest::newRow("unprocessable underscore billing")
            << E(E::Unprocessable{{}, QStringLiteral("Payment_required for this action")}) << notEnabled;
        // Two spaces count as blank, just like the empty string in the validation row.
        QTest::newRow("unprocessable blank")
            << E(E::Unprocessable{QStringLiteral("c"), QStringLiteral("  ")}) << generic;
        // Neither the status nor the server's code and message appear here, whereas the unexpected
        // status in the next row is shown.
        QTest::newRow("server") << E(E::Server{503, QStringLiteral("c"), QStringLiteral("m")})
                                << "The server is temporarily unavailable. Please try again shortly.";
        QTest::newRow("unexpected") << E(E::Unexpected{418, {}}) << "Something went wrong (HTTP 418).";
        QTest::newRow("credentials") << E(E::InvalidCredentials{}) << "Incorrect email or password.";
        QTest::newRow("consent") << E(E::AIConsentRequired{})
                                 << "Dictation and Translate are off. Turn them on in Settings › AI Features.";
    }

    void quorvelErrorTexts()
    {
        QFETCH(QuorvelError, error);
        QFETCH(QString, expected);
        QCOMPARE(Kestrio::userFacingMessage(error), expected);
        // The same error has to read the same when it is unpacked from an exception_ptr, the form
        // in which a failed screen hands it over.
        QCOMPARE(Kestrio::userFacingMessage(std::make_exception_ptr(error)), expected);
    }

    void otherErrorsGetTheGenericText()
    {
        const Quorvel::FeatureError<TestFeatureCases> wrapped(
            TestFeatureCases::Other{QuorvelError(QuorvelError::NotFound{})});
        // The wrapper is not opened: the text is the generic one, not the sentence that NotFound
        // gets by itself.
        QCOMPARE(Kestrio::userFacingMessage(wrapped), generic);
        QCOMPARE(Kestrio::userFacingMessage(std::runtime_error("x")), generic);
        // An exception_ptr can hold something that is not a std::exception, here an int. A handler
        // for std::exception alone would let it escape.
        QCOMPARE(Kestrio::userFacingMessage(std::make_exception_ptr(42)), generic);
    }

    void billingWording_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("upgrade word") << "Please UPGRADE your account" << true;
        QTest::newRow("joined by underscores") << "payment_required" << true;
        // The letters of "plan" sit inside "airplanes"; matching them there would hide a harmless
        // message.
        QTest::newRow("inside a longer word") << "airplanes" << false;
        // Chinese puts no spaces between words, so this wording has to be found within the running
        // text.
        QTest::newRow("phrase") << "请升級" << true;
        QTest::newRow("plain") << "Tag is too long" << false;
    }

    void billingWording()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Kestrio::containsBillingWording(text), expected);
    }

    void featureGates_data()
    {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<std::optional<QString>>("expected");
        // Codes match whatever their letter case, as the capitals here and the mixed case in the
        // next row show.
        QTest::newRow("not enabled") << std::optional(QStringLiteral("PLAN_REQUIRED")) << std::optional(notEnabled);
        QTest::newRow("unavailable now") << std::optional(QStringLiteral("Quota_Exceeded"))
                                         << std::optional(unavailableNow);
        QTest::newRow("through the pattern")
            << std::optional(QStringLiteral("trial_expired")) << std::optional(notEnabled);
        // A code that is no gate gives an empty optional instead of the generic text, so the
        // caller can tell that another message applies.
        QTest::newRow("no gate") << std::optional(QStringLiteral("rate_limited")) << std::optional<QString>();
        // An empty code and an absent one are different inputs with the same result: no gate.
        QTest::newRow("empty") << std::optional(QString()) << std::optional<QString>();
        QTest::newRow("absent") << std::optional<QString>() << std::optional<QString>();
    }

    void featureGates()
    {
        QFETCH(std::optional<QString>, code);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(Kestrio::featureGateMessage(code), expected);
    }

    void retryWaits_data()
    {
        QTest::addColumn<std::optional<double>>("seconds");
        QTest::addColumn<QString>("expected");
        const QString later = QStringLiteral("Please try again later.");
        QTest::newRow("absent") << std::optional<double>() << later;
        QTest::newRow("zero") << std::optional(0.0) << later;
        QTest::newRow("negative") << std::optional(-3.0) << later;
        // NaN makes every ordered comparison false, so a test such as seconds <= 0 would not catch
        // it.
        QTest::newRow("not a number") << std::optional(std::nan("")) << later;
        QTest::newRow("infinite") << std::optional(std::numeric_limits<double>::infinity()) << later;
        // 1e300 is finite but fits no integer type, and converting it would be undefined
        // behaviour, so it has to be turned away before any conversion.
        QTest::newRow("too large") << std::optional(1e300) << later;
        // Waits round up, because rounding 0.2 down would promise a retry after 0 seconds.
        QTest::newRow("fraction rounds up") << std::optional(0.2) << "Try again in 1 seconds.";
        // Rounding comes before the split: 59.5 becomes 60, which is 1 minute and 0 seconds, and
        // the zero part is left out. Splitting first would give "60 seconds".
        QTest::newRow("just under a minute") << std::optional(59.5) << "Try again in 1 minutes.";
        QTest::newRow("minutes and seconds") << std::optional(61.0) << "Try again in 1 minutes 1 seconds.";
        QTest::newRow("whole minutes") << std::optional(120.0) << "Try again in 2 minutes.";
        // Minutes are the largest unit, so 86400 / 60 gives 1440 minutes and no hours or days.
        QTest::newRow("a day") << std::optional(86400.0) << "Try again in 1440 minutes.";
        // 86400.5 rounds up to 86401, which is 1440 * 60 + 1; a full day is not an upper limit.
        QTest::newRow("over a day") << std::optional(86400.5) << "Try again in 1440 minutes 1 seconds.";
        QTest::newRow("beyond any count") << std::optional(1e300) << later;
    }

    void retryWaits()
    {
        QFETCH(std::optional<double>, seconds);
        QFETCH(QString, expected);
        QCOMPARE(Kestrio::retryWaitText(seconds), expected);
    }
};

static const Kestrio::Testing::Registration<TstUserFacingMessage> registeredUserFacingMessage{"UserFacingMessage"};
#include "tst_UserFacingMessage.moc"

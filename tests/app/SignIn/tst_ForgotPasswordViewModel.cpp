/*
 * Tests the password reset sheet's model with scripted answers in place of a network. One
 * transport serves the reset request and another the probe of a server's contact page, so the
 * requests of each can be counted apart. Answers are queued before the call that consumes them,
 * and the recorded requests are inspected afterwards. The wording of failures, the wait after a
 * rate limit and the choice of contact page are static functions, tested directly without a model.
 */
#include "KitTestValues.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "SignInStores.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Controls/AppLinks.h"
#include "QuorvelKit/Accounts/PasswordResetError.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Localization/AppWebLinks.h"
#include "QuorvelKit/Networking/QuorvelError.h"
#include "Session/ServerLibrary.h"
#include "Session/UserFacingMessage.h"
#include "SignIn/ForgotPasswordViewModel.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::ForgotPasswordViewModel;
using Kestrio::ServerLibrary;
using Kestrio::Testing::ScriptedHTTPTransport;
using Quorvel::HTTPResponse;
using Quorvel::PasswordResetError;
using Quorvel::QuorvelError;
using Quorvel::ServerProfile;
using namespace Qt::Literals::StringLiterals;

namespace {

// The result of custom is dereferenced unchecked, so the site passed has to be one it accepts. The
// callers here pass an https address, and the row for a plain-http site uses the constructor
// instead.
ServerProfile siteServer(const QString &site)
{
    return *ServerProfile::custom(QUrl(u"https://help.example.com"_s), {}, {}, QUrl(site), u"Help"_s);
}

// The response converts to an Answer, which can hold either a response or a QuorvelError, so both
// kinds fit in one queue.
ScriptedHTTPTransport::Answer status(int code)
{
    return HTTPResponse{.statusCode = code, .headers = {}, .body = {}};
}

} // namespace

// Holds the password reset sheet to its enabling rule, what it sends, the words of every failure
// and where Contact Support leads.
class TstForgotPasswordViewModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    // Created anew by init, along with both transports, so no queued answer or recorded request is
    // carried into the next test or row.
    std::unique_ptr<AppTest::SignInStores> m_stores;
    // Receives what submit sends.
    std::shared_ptr<ScriptedHTTPTransport> m_reset;
    // Receives the HEAD requests for a server's contact page. Kept apart from the reset transport
    // so that a test can hold the number of probes to exactly zero or one.
    std::shared_ptr<ScriptedHTTPTransport> m_probe;

    [[nodiscard]] std::unique_ptr<ForgotPasswordViewModel> makeModel()
    {
        return std::make_unique<ForgotPasswordViewModel>(m_reset, m_probe, m_stores->library);
    }

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void init()
    {
        m_stores = std::make_unique<AppTest::SignInStores>();
        QVERIFY(m_stores->folder.isValid());
        m_reset = std::make_shared<ScriptedHTTPTransport>();
        m_probe = std::make_shared<ScriptedHTTPTransport>();
    }

    // The rule has two halves: an @ sign, and at least three characters once the blanks around are
    // removed.
    void sendIsEnabledForAnAddressWithAnAt_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("three characters") << u"a@b"_s << true;
        QTest::newRow("two characters") << u"@b"_s << false;
        QTest::newRow("no at") << u"abc.example"_s << false;
        // Six characters as typed, but only the two of "@b" remain after trimming.
        QTest::newRow("blanks around do not count") << u" \n@b \t"_s << false;
        QTest::newRow("empty") << QString() << false;
        // Three UTF-16 units, yet two characters to a reader, because U+0301 joins the e before
        // it. Counting with QString::size would wrongly enable the button.
        QTest::newRow("combining marks are one character") << u"e\u0301@"_s << false;
    }

    void sendIsEnabledForAnAddressWithAnAt()
    {
        QFETCH(QString, email);
        QFETCH(bool, enabled);
        auto model = makeModel();
        model->setEmail(email);
        QCOMPARE(model->canSubmit(), enabled);
    }

    void aTakenRequestShowsTheConditionalConfirmation()
    {
        auto model = makeModel();
        model->setEmail(u"  mira@harbor.test \n"_s);
        // The answer must be waiting before submit, which sends the request that takes it.
        m_reset->enqueue(status(202));
        model->submit();
        // Read before any event is processed, so the request is still open, and a second one is
        // barred meanwhile.
        QVERIFY(model->isSubmitting());
        QVERIFY(!model->canSubmit());
        QTRY_VERIFY(!model->isSubmitting());
        QVERIFY(model->isSent());
        // The blanks and the line break typed around the address are gone here and in the body
        // sent, though the field itself keeps them.
        QCOMPARE(model->confirmationText(),
                 u"If an account exists for mira@harbor.test, we’ve sent a password reset link to that address."_s);
        const Quorvel::HTTPRequest &sent = m_reset->requests().first();
        QCOMPARE(sent.method, u"POST"_s);
        // No server was set on this model, so the request goes to the built-in one.
        QCOMPARE(sent.url.host(), ServerProfile::product().apiBaseURL().host());
        // Only the end is compared, so whatever path the base URL brings along does not matter.
        QVERIFY(sent.url.path().endsWith(u"/api/v1/auth/password-reset/request"_s));
        QCOMPARE(QJsonDocument::fromJson(*sent.body).object().value(u"email"_s).toString(), u"mira@harbor.test"_s);

        // Goes back to the form with the text exactly as it was typed, blanks included, and not
        // the trimmed address that was sent.
        model->useDifferentEmail();
        QVERIFY(!model->isSent());
        QCOMPARE(model->email(), u"  mira@harbor.test \n"_s);
    }

    void aFailureStaysOnTheForm_data()
    {
        QTest::addColumn<ScriptedHTTPTransport::Answer>("answer");
        QTest::addColumn<QString>("message");
        // A cancelled request has nothing to tell, so the message is empty, yet the form stays
        // open and can be sent again.
        QTest::newRow("cancelled") << ScriptedHTTPTransport::Answer(QuorvelError::cancelled()) << QString();
        // The header's 90 seconds are 1.5 minutes, rounded up to 2.
        QTest::newRow("rate limited") << ScriptedHTTPTransport::Answer(
            HTTPResponse{.statusCode = 429, .headers = {{u"Retry-After"_s, u"90"_s}}, .body = {}})
                                      << u"Too many requests. Please try again in about 2 minutes."_s;
        // The expected text is worked out from the same kind of response, so the row holds the
        // sheet to the shared wording without repeating it.
        QTest::newRow("server error") << status(500)
                                      << Kestrio::userFacingMessage(QuorvelError::fromResponse(
                                             HTTPResponse{.statusCode = 500, .headers = {}, .body = {}}));
    }

    void aFailureStaysOnTheForm()
    {
        QFETCH(ScriptedHTTPTransport::Answer, answer);
        QFETCH(QString, message);
        auto model = makeModel();
        model->setEmail(u"mira@harbor.test"_s);
        m_reset->enqueue(answer);
        model->submit();
        QTRY_VERIFY(!model->isSubmitting());
        QVERIFY(!model->isSent());
        QCOMPARE(model->errorMessage(), message);
        // The address is still in the form after a failure, so it can be sent again without
        // retyping.
        QVERIFY(model->canSubmit());
    }

    // The failures are passed as exception_ptr because errorMessage has to sort out exceptions of
    // unrelated types.
    void everyFailureHasItsWords_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("message");
        // Wraps one case in the exception type that carries it, so that the rows name only the
        // case.
        const auto reset = [](PasswordResetError::Case value) {
            return std::make_exception_ptr(PasswordResetError(std::move(value)));
        };
        // The text carried by this case is shown unchanged, in place of a sentence of the app's
        // own.
        QTest::newRow("weak password") << reset(PasswordResetError::WeakPassword{u"Longer, please."_s})
                                       << u"Longer, please."_s;
        QTest::newRow("invalid token") << reset(PasswordResetError::InvalidToken{})
                                       << u"This reset link is no longer valid. Request a new one."_s;
        // A QuorvelError wrapped in Other must read the same as the bare one in the next row.
        QTest::newRow("wrapped") << reset(PasswordResetError::Other{QuorvelError(QuorvelError::NotFound{})})
                                 << Kestrio::userFacingMessage(QuorvelError(QuorvelError::NotFound{}));
        QTest::newRow("kit error") << std::make_exception_ptr(QuorvelError(QuorvelError::NotFound{}))
                                   << Kestrio::userFacingMessage(QuorvelError(QuorvelError::NotFound{}));
        // An exception of an unexpected type gets the general sentence, and its own text "x" is
        // not shown.
        QTest::newRow("anything else") << std::make_exception_ptr(std::runtime_error("x"))
                                       << u"Something went wrong. Please try again."_s;
    }

    void everyFailureHasItsWords()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, message);
        QCOMPARE(ForgotPasswordViewModel::errorMessage(error), message);
    }

    // Waits are rounded up to whole minutes, so the agent is never told to come back too early: 61
    // seconds become 2 minutes, and 90000 seconds become 1500. A wait that gives no usable count
    // falls back to the sentence without a number.
    void aRateLimitSaysHowManyMinutes_data()
    {
        QTest::addColumn<std::optional<double>>("wait");
        QTest::addColumn<QString>("message");
        const QString unknown = u"Too many requests. Please wait a moment and try again."_s;
        const QString minute = u"Too many requests. Please try again in about a minute."_s;
        QTest::newRow("none") << std::optional<double>() << unknown;
        // A wait of zero is treated like a missing one, while half a second already rounds up to a
        // minute.
        QTest::newRow("zero") << std::optional(0.0) << unknown;
        QTest::newRow("half a second") << std::optional(0.5) << minute;
        QTest::newRow("30 s") << std::optional(30.0) << minute;
        QTest::newRow("60 s") << std::optional(60.0) << minute;
        QTest::newRow("61 s") << std::optional(61.0) << u"Too many requests. Please try again in about 2 minutes."_s;
        QTest::newRow("600 s") << std::optional(600.0) << u"Too many requests. Please try again in about 10 minutes."_s;
        QTest::newRow("over a day") << std::optional(90000.0)
                                    << u"Too many requests. Please try again in about 1500 minutes."_s;
        // Neither infinity nor 1e300 fits an integer, and converting such a double is undefined in
        // C++, so these values have to be sorted out before the minutes are counted.
        QTest::newRow("infinite") << std::optional(std::numeric_limits<double>::infinity()) << unknown;
        QTest::newRow("beyond any count") << std::optional(1e300) << unknown;
    }

    void aRateLimitSaysHowManyMinutes()
    {
        QFETCH(std::optional<double>, wait);
        QFETCH(QString, message);
        QCOMPARE(ForgotPasswordViewModel::rateLimitText(wait), message);
    }

    // Only the answer 200 leads to the server's own page. The probes column also tells a page that
    // was asked and rejected from one that was never asked.
    void contactSupportLeadsToAServersOwnPageOnlyWhenItAnswers_data()
    {
        QTest::addColumn<ServerProfile>("server");
        QTest::addColumn<QList<ScriptedHTTPTransport::Answer>>("answers");
        QTest::addColumn<bool>("ownPage");
        QTest::addColumn<int>("probes");
        QTest::newRow("built-in server") << ServerProfile::product() << QList<ScriptedHTTPTransport::Answer>{} << false
                                         << 0;
        QTest::newRow("no web site") << *ServerProfile::custom(QUrl(u"https://help.example.com"_s), {}, {},
                                                               std::nullopt, u"Help"_s)
                                     << QList<ScriptedHTTPTransport::Answer>{} << false << 0;
        // A page that could be reached without TLS is never offered, nor probed.
        QTest::newRow("plain-http site") << ServerProfile(ServerProfile::Kind::custom,
                                                          QUrl(u"https://help.example.com"_s), {}, {},
                                                          QUrl(u"http://www.example.com"_s), u"Help"_s)
                                         << QList<ScriptedHTTPTransport::Answer>{} << false << 0;
        QTest::newRow("answers 200") << siteServer(u"https://www.example.com"_s)
                                     << QList<ScriptedHTTPTransport::Answer>{status(200)} << true << 1;
        QTest::newRow("answers 404") << siteServer(u"https://www.example.com"_s)
                                     << QList<ScriptedHTTPTransport::Answer>{status(404)} << false << 1;
        // The redirect is not followed: one request is expected, and the status 301 itself counts
        // as a refusal.
        QTest::newRow("redirects") << siteServer(u"https://www.example.com"_s)
                                   << QList<ScriptedHTTPTransport::Answer>{status(301)} << false << 1;
        // A transport failure must end in the fallback address, not in an exception leaving the
        // task.
        QTest::newRow("times out") << siteServer(u"https://www.example.com"_s)
                                   << QList<ScriptedHTTPTransport::Answer>{QuorvelError(
                                          QuorvelError::Transport{Quorvel::URLErrorCode::timedOut, u"timed out"_s})}
                                   << false << 1;
    }

    void contactSupportLeadsToAServersOwnPageOnlyWhenItAnswers()
    {
        QFETCH(ServerProfile, server);
        QFETCH(QList<ScriptedHTTPTransport::Answer>, answers);
        QFETCH(bool, ownPage);
        QFETCH(int, probes);
        for (const auto &answer : answers)
            m_probe->enqueue(answer);
        // Runs the task to its end, so the recorded requests below are complete.
        const QUrl url = Kestrio::Testing::waitForTask(ForgotPasswordViewModel::resolveContactURL(server, m_probe));
        QCOMPARE(url, ownPage ? Quorvel::AppWebLinks::contactURL(server) : Kestrio::AppLinks::contactSupport());
        QCOMPARE(m_probe->requests().size(), probes);
        // Has nothing to check in the rows without a probe. HEAD asks whether the page answers
        // without fetching its content.
        for (const Quorvel::HTTPRequest &request : m_probe->requests()) {
            QCOMPARE(request.method, u"HEAD"_s);
            QCOMPARE(request.url, Quorvel::AppWebLinks::contactURL(server));
        }
    }

    void aCustomServerIsNamedAndItsPageProbedWhenSet()
    {
        auto model = makeModel();
        QCOMPARE(model->serverCaption(), QString());
        // Queued first, because setServerProfile itself starts the probe.
        m_probe->enqueue(status(200));
        const ServerProfile server = siteServer(u"https://www.example.com"_s);
        model->setServerProfile(server);
        QVERIFY(model->serverCaption().startsWith(u"Domain: "_s));
        // Until the probe has answered, the link leads to the app's own support page, so there is
        // a usable address at every moment.
        QCOMPARE(model->contactURL(), Kestrio::AppLinks::contactSupport()); // until the probe answers
        QTRY_COMPARE(model->contactURL(), Quorvel::AppWebLinks::contactURL(server));
    }
};

// Registers the class as the program loads, under the name given here.
static const Kestrio::Testing::Registration<TstForgotPasswordViewModel> registeredForgotPasswordViewModel{
    "ForgotPasswordViewModel"};
#include "tst_ForgotPasswordViewModel.moc"

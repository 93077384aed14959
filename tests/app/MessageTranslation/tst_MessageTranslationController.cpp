/*
 * Tests the translations of one conversation from request to displayed text, against a scripted
 * transport that hands out queued answers and records what was sent. A test queues answers, calls
 * the controller, and lets the event loop run until stateOf or pieceOf shows the expected result.
 * The number of recorded requests then tells whether a text came from the server, the controller's
 * own state or the shared store. Transport, store and consent are set up anew before each test,
 * while the settings folder and target locale are set once for all of them.
 */
#include "AccountTestSupport.h"
#include "EnglishTexts.h"
#include "ScriptedAccountClient.h"
#include "TestRegistry.h"

#include "AIConsent/AIConsentCenter.h"
#include "AIConsent/AIConsentPrompt.h"
#include "MessageTranslation/MessageTranslationController.h"
#include "Messages/MessageStrings.h"
#include "QuorvelKit/Translation/TranslationPreferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::MessageTranslationController;
using Kestrio::Testing::ScriptedHTTPTransport;
using Quorvel::MessageTranslationViewState;
using Kind = Quorvel::MessageTranslationViewState::Kind;

namespace {

Quorvel::HTTPResponse answer(int status, const QByteArray &body = {})
{
    return Quorvel::HTTPResponse{.statusCode = status, .headers = {}, .body = body};
}

// A missing or unreadable body yields an empty string, so a bad request shows up as a failed
// comparison.
QString sentLocale(const Quorvel::HTTPRequest &request)
{
    return QJsonDocument::fromJson(request.body.value_or(QByteArray())).object().value(u"targetLocale").toString();
}

// The profile also supplies the store key, so a test can build the same key as a controller by
// passing the same host.
Quorvel::ServerProfile serverAt(const QString &host)
{
    return Quorvel::ServerProfile::fallbackCustom(QUrl(u"https://"_s + host));
}

} // namespace

// One conversation's translations: one request per message at a time, hiding and showing without
// a request, notes and retries by the kind of failure, the consent asked first, and outcomes shared
// through the store by message and server.
class TstMessageTranslationController : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    QTemporaryDir m_folder;
    std::shared_ptr<ScriptedHTTPTransport> m_transport;
    // Shared with the controllers, so outcomes outlast any one of them and a second controller can
    // find what the first one stored.
    std::shared_ptr<Quorvel::MessageTranslationStore> m_store;
    QList<std::exception_ptr> m_sessionErrors;

    // Without a prompt the controller has nobody to ask for consent. Session errors are collected
    // in the test object, so a test can check that one was reported or that none was.
    std::unique_ptr<MessageTranslationController> controller(Kestrio::AIConsentPrompt *prompt = nullptr,
                                                             const QString &host = u"help.example.com"_s)
    {
        auto made = std::make_unique<MessageTranslationController>(&Kestrio::MessageStrings::translationError, nullptr,
                                                                   m_store);
        made->configure(
            Quorvel::MessageTranslationAPI(
                Kestrio::Testing::scriptedAccountClient(m_transport, AccountTest::at(2), true)),
            serverAt(host), [this](const std::exception_ptr &error) { m_sessionErrors.append(error); }, prompt);
        return made;
    }
    // A message with no state counts as loading, which lets the waiting checks simply try again. A
    // result of loading therefore does not prove that a state exists; where that matters, stateOf
    // has to be checked too.
    static Kind kindOf(const MessageTranslationController &translation, const QString &id)
    {
        return translation.stateOf(id).value_or(MessageTranslationViewState::loading()).kind();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_folder.isValid());
        // The consent and the target locale go to the test's folder, never the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        // Must be created after setPath, which has no effect on QSettings objects that already
        // exist.
        QSettings settings;
        Quorvel::TranslationPreferences::setTargetLocale(settings, u"en"_s);
    }
    void init()
    {
        m_transport = std::make_shared<ScriptedHTTPTransport>();
        m_store = std::make_shared<Quorvel::MessageTranslationStore>(500);
        m_sessionErrors.clear();
        // The consent is a process-wide object, and some tests withdraw it. Granting it here keeps
        // those tests from stopping the ones that follow.
        Kestrio::AIConsentCenter::shared().setGranted(true);
    }

    void translatesOnceAndHidesWithoutARequest()
    {
        const auto translation = controller();
        m_transport->enqueue(answer(200, R"({"text":"Hello, do you deliver to Belgium?"})"));
        translation->requestTranslation(u"m1"_s);
        // Asked again while the first request is running. Only one answer is queued, and the count
        // below confirms that a single request went out.
        translation->requestTranslation(u"m1"_s);
        // Checked before the event loop runs, so the loading state has to be set within
        // requestTranslation itself.
        QCOMPARE(kindOf(*translation, u"m1"_s), Kind::loading);
        QCOMPARE(translation->pieceOf(u"m1"_s).menuText, u"Translating…"_s);
        QVERIFY(!translation->pieceOf(u"m1"_s).menuEnabled);
        QTRY_COMPARE(translation->stateOf(u"m1"_s),
                     MessageTranslationViewState::shown(u"Hello, do you deliver to Belgium?"_s));
        QCOMPARE(m_transport->requests().size(), 1);
        QCOMPARE(sentLocale(m_transport->requests().constFirst()), u"en"_s);

        Kestrio::MessageTranslationPiece piece = translation->pieceOf(u"m1"_s);
        QCOMPARE(piece.toggleText, u"Hide translation"_s);
        QVERIFY(piece.hasPanel() && piece.panelIsTranslation);
        QCOMPARE(piece.menuText, u"Hide translation"_s);

        // Hiding a translation keeps its state as collapsed, which is why the menu now says "Show
        // translation" and can bring the text back without the server.
        translation->toggle(u"m1"_s);
        // A piece is a snapshot and has to be fetched again after a change.
        piece = translation->pieceOf(u"m1"_s);
        QCOMPARE(kindOf(*translation, u"m1"_s), Kind::collapsed);
        QVERIFY(!piece.hasPanel());
        QCOMPARE(piece.toggleText, u"Translate"_s);
        QCOMPARE(piece.menuText, u"Show translation"_s);
        translation->chooseMenuItem(u"m1"_s);
        QCOMPARE(kindOf(*translation, u"m1"_s), Kind::shown);
        QCOMPARE(m_transport->requests().size(), 1);
    }

    void aMessageInTheAgentsLanguageShowsANoteAndComesFromTheStoreAgain()
    {
        const auto translation = controller();
        m_transport->enqueue(answer(200, R"({"status":"same_language"})"));
        translation->requestTranslation(u"m1"_s);
        QTRY_COMPARE(translation->stateOf(u"m1"_s),
                     MessageTranslationViewState::note(u"This message is already in your language."_s));
        QCOMPARE(translation->pieceOf(u"m1"_s).toggleText, u"Hide translation"_s);
        QCOMPARE(translation->pieceOf(u"m1"_s).menuText, u"Translate"_s);
        // Unlike a translation, a note is not collapsed: the toggle removes the state altogether,
        // and the toggle itself goes with it.
        translation->toggle(u"m1"_s);
        QVERIFY(!translation->stateOf(u"m1"_s));
        QVERIFY(!translation->pieceOf(u"m1"_s).hasToggle());

        // No second answer is queued, so the note can only return from the store.
        translation->requestTranslation(u"m1"_s);
        QTRY_COMPARE(kindOf(*translation, u"m1"_s), Kind::note);
        QCOMPARE(m_transport->requests().size(), 1);
    }

    void failuresBecomeNotesOrRetries_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The seconds in the text come from the body: a retryAfter of 30 becomes "30 seconds".
        QTest::newRow("rate limited") << 429 << QByteArray(R"({"error":{"details":{"retryAfter":30}}})")
                                      << int(Kind::failed)
                                      << u"Too many translations at once. Try again in 30 seconds."_s;
        // The one row that ends as a note, so its toggle dismisses it instead of asking again.
        QTest::newRow("gone") << 404 << QByteArray() << int(Kind::note) << u"This message no longer exists."_s;
        QTest::newRow("upstream") << 502 << QByteArray() << int(Kind::failed)
                                  << u"Couldn't translate this message. Try again."_s;
    }
    void failuresBecomeNotesOrRetries()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const auto translation = controller();
        m_transport->enqueue(answer(status, body));
        translation->requestTranslation(u"m1"_s);
        QTRY_COMPARE(int(kindOf(*translation, u"m1"_s)), kind);
        const Kestrio::MessageTranslationPiece piece = translation->pieceOf(u"m1"_s);
        QCOMPARE(piece.panelText, text);
        QVERIFY(!piece.panelIsTranslation);
        QCOMPARE(piece.toggleRetries, Kind(kind) == Kind::failed);
        QCOMPARE(piece.toggleText,
                 Kind(kind) == Kind::failed ? u"Translation failed — retry"_s : u"Hide translation"_s);
        // These are failures of the message, not of the login, so the session must not hear of
        // them.
        QVERIFY(m_sessionErrors.isEmpty());

        // The toggle retries a failure, and dismisses a note; translating again asks the server again.
        m_transport->enqueue(answer(200, R"({"text":"Hello"})"));
        // The answer is queued beforehand because, for a failure, the toggle itself sends the new
        // request. For a note it sends nothing, and the menu item has to do it.
        translation->toggle(u"m1"_s);
        if (Kind(kind) == Kind::note) {
            QVERIFY(!translation->stateOf(u"m1"_s));
            translation->chooseMenuItem(u"m1"_s);
        }
        QTRY_COMPARE(translation->stateOf(u"m1"_s), MessageTranslationViewState::shown(u"Hello"_s));
        // The second request shows that none of these outcomes was served from the store, unlike
        // the same-language answer.
        QCOMPARE(m_transport->requests().size(), 2);
    }

    void anExpiredSessionGoesToTheSessionAndShowsItsText()
    {
        const auto translation = controller();
        m_transport->enqueue(Quorvel::QuorvelError(Quorvel::QuorvelError::SessionExpired{}));
        translation->requestTranslation(u"m1"_s);
        // Both parts are needed: the state must exist and must have left loading.
        QTRY_VERIFY(translation->stateOf(u"m1"_s) && kindOf(*translation, u"m1"_s) != Kind::loading);
        QCOMPARE(m_sessionErrors.size(), 1);
        // An exception_ptr can be examined only by throwing it again. Just this one error type is
        // caught, so any other would leave the test function.
        try {
            std::rethrow_exception(m_sessionErrors.constFirst());
        } catch (const Quorvel::QuorvelError &error) {
            QVERIFY(error.as<Quorvel::QuorvelError::SessionExpired>());
        }
        QVERIFY(!translation->pieceOf(u"m1"_s).panelText.isEmpty());
    }

    // A cancellation takes back the loading state and counts neither as a failure to retry nor as
    // a session error.
    void aCancelledRequestShowsNothing()
    {
        const auto translation = controller();
        m_transport->enqueue(Quorvel::QuorvelError::cancelled());
        translation->requestTranslation(u"m1"_s);
        QTRY_VERIFY(!translation->stateOf(u"m1"_s));
        QVERIFY(m_sessionErrors.isEmpty());
    }

    void withoutConsentTheAgentIsAskedFirst()
    {
        Kestrio::AIConsentCenter::shared().setGranted(false);
        // Declared before the controller that keeps a pointer to it, so it is destroyed after it.
        Kestrio::AIConsentPrompt prompt;
        const auto translation = controller(&prompt);
        translation->requestTranslation(u"m1"_s);
        QVERIFY(prompt.isAsking());
        QCOMPARE(prompt.purposeName(), u"translation"_s);
        prompt.resolve(false);
        // Something that must not happen cannot be waited for, so the event loop gets 50 ms in
        // which a wrong request would show.
        QTest::qWait(50);
        QVERIFY(!translation->stateOf(u"m1"_s));
        QVERIFY(m_transport->requests().isEmpty());

        m_transport->enqueue(answer(200, R"({"text":"Hello"})"));
        // A refusal is not remembered: the next request asks the agent again.
        translation->requestTranslation(u"m1"_s);
        QVERIFY(prompt.isAsking());
        // Agreeing lets the waiting request go on, without a second call to requestTranslation.
        prompt.agree();
        QTRY_COMPARE(translation->stateOf(u"m1"_s), MessageTranslationViewState::shown(u"Hello"_s));
        QCOMPARE(m_transport->requests().size(), 1);
    }

    void withoutConsentAndWithoutAPromptNothingHappens()
    {
        Kestrio::AIConsentCenter::shared().setGranted(false);
        // Made without a prompt, so the request has no way to obtain the consent and ends quietly.
        const auto translation = controller();
        translation->requestTranslation(u"m1"_s);
        QTest::qWait(50);
        QVERIFY(!translation->stateOf(u"m1"_s));
        QVERIFY(m_transport->requests().isEmpty());
    }

    void aDeletedMessageLosesItsStateAndItsCachedOutcomes()
    {
        const auto translation = controller();
        m_transport->enqueue(answer(200, R"({"text":"One"})"));
        m_transport->enqueue(answer(200, R"({"text":"Two"})"));
        translation->requestTranslation(u"m1"_s);
        translation->requestTranslation(u"m2"_s);
        // Only the kinds are compared, so it does not matter which message received which text.
        QTRY_VERIFY(kindOf(*translation, u"m1"_s) == Kind::shown && kindOf(*translation, u"m2"_s) == Kind::shown);
        // Adds an outcome for the same message in another language, under the key the controller
        // uses. The store now holds three: m1 in English, m2 in English and m1 in French.
        m_store->store(Quorvel::MessageTranslationOutcome(Quorvel::MessageTranslationOutcome::SameLanguage{}),
                       serverAt(u"help.example.com"_s).scopedKey(u"m1"_s), u"fr"_s);

        translation->discardTranslation(u"m1"_s);
        QVERIFY(!translation->stateOf(u"m1"_s));
        // Discarding removes both languages of m1, so of the three outcomes only that of m2
        // remains.
        QCOMPARE(m_store->count(), 1);
        QCOMPARE(kindOf(*translation, u"m2"_s), Kind::shown);
    }

    void aClosedConversationStillCachesItsRequest()
    {
        auto translation = controller();
        m_transport->enqueue(answer(200, R"({"text":"Hello"})"));
        translation->requestTranslation(u"m1"_s);
        // The controller is destroyed while its request is running; the answer must still reach
        // the store.
        translation.reset();
        QTRY_COMPARE(m_store->count(), 1);

        const auto reopened = controller();
        // The new controller starts without states: a stored outcome appears only when the message
        // is asked for.
        QVERIFY(!reopened->stateOf(u"m1"_s));
        reopened->requestTranslation(u"m1"_s);
        QTRY_COMPARE(reopened->stateOf(u"m1"_s), MessageTranslationViewState::shown(u"Hello"_s));
        QCOMPARE(m_transport->requests().size(), 1);
    }

    // Both controllers use one store and the same message id, so only the server part of the key
    // keeps their texts apart.
    void twoServersNeverShareATranslation()
    {
        const auto here = controller(nullptr, u"help.example.com"_s);
        const auto there = controller(nullptr, u"support.elsewhere.example"_s);
        m_transport->enqueue(answer(200, R"({"text":"Here"})"));
        m_transport->enqueue(answer(200, R"({"text":"There"})"));
        here->requestTranslation(u"m1"_s);
        // Waiting here gives the first answer to the first server, and puts its outcome in the
        // store before the second server asks.
        QTRY_COMPARE(here->stateOf(u"m1"_s), MessageTranslationViewState::shown(u"Here"_s));
        there->requestTranslation(u"m1"_s);
        QTRY_COMPARE(there->stateOf(u"m1"_s), MessageTranslationViewState::shown(u"There"_s));
        QCOMPARE(m_transport->requests().size(), 2);
    }

    void nothingHappensBeforeConfiguration()
    {
        // The consent is granted at this point, so the missing configure call is the only thing
        // that holds the request back.
        MessageTranslationController translation(&Kestrio::MessageStrings::translationError, nullptr, m_store);
        translation.requestTranslation(u"m1"_s);
        QVERIFY(!translation.stateOf(u"m1"_s));
    }
};

static const Kestrio::Testing::Registration<TstMessageTranslationController> registeredMessageTranslationController{
    "MessageTranslationController"};
#include "tst_MessageTranslationController.moc"

#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "ComposerAssistRoutes.h"

#include "AIConsent/AIConsentCenter.h"
#include "Composer/ComposerAccessories.h"
#include "Composer/ComposerModel.h"
#include "Dictation/DictationController.h"
#include "Shell/QuickStyle.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using Kestrio::DictationController;
using Kestrio::Testing::StandInSeed::patience;

namespace {

// The view and the sheet share one prompt, so a request made in the composer opens the sheet. The
// root's `model` property is how the test gets at the ComposerModel.
const QByteArray composerWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.AIConsent
import Kestrio.Composer

ApplicationWindow {
    readonly property ComposerModel model: composerModel

    width: 640
    height: 480
    visible: true

    ComposerModel {
        id: composerModel
    }

    ComposerView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        composer: composerModel
        consentPrompt: prompt
    }

    AIConsentPrompt {
        id: prompt
    }

    AIConsentSheet {
        prompt: prompt
    }
}
)";

//! Writes a few bytes as the recording and finishes at once.
class TinyRecorder final : public Kestrio::DictationAudioRecorder {
public:
    TinyRecorder()
    {
        m_finish.setSingleShot(true);
        // The result comes from a timer, so `finished` is emitted from the event loop after stop()
        // has returned, not in the middle of the caller's code.
        connect(&m_finish, &QTimer::timeout, this, [this] { emit finished(true); });
    }
    // The length limit is ignored. The file closes when the function returns, so its bytes are on
    // disk before anyone can stop the recording.
    bool record(const QString &filePath, std::chrono::milliseconds) override
    {
        QFile file(filePath);
        return file.open(QIODevice::WriteOnly) && file.write("recorded speech") > 0;
    }
    void stop() override { m_finish.start(0); }

private:
    QTimer m_finish;
};

} // namespace

// End to end over the stand-in, in a window: the microphone records and the transcript joins the
// draft at the caret; Translate offers the customer's language, replaces the draft and offers its
// undo; without consent nothing is sent. Screenshots of the recording and of the undo note.
class TstComposerDictationView : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    QTemporaryDir m_cache;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;
    // Found among the window's children and not owned here, so neither this pointer nor
    // m_accessories may be used once the engine is reset.
    DictationController *m_dictation = nullptr;
    Kestrio::ComposerAccessories *m_accessories = nullptr;
    // The clock that the dictation controller reads. It moves only when a test moves it, so
    // durations are exact and need no waiting.
    QDateTime m_now = QDateTime(QDate(2026, 12, 18), QTime(6, 30), Qt::UTC);

    // Returns null while no such item is shown; the tests rely on this to check that a button has
    // gone.
    [[nodiscard]] QQuickItem *find(const QString &name) const
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }
    [[nodiscard]] Kestrio::ComposerModel &model() const
    {
        return *m_window->property("model").value<Kestrio::ComposerModel *>();
    }
    [[nodiscard]] StandIn::ComposerAssistRoutes &routes() { return m_standIn.server().composerAssist(); }

    // Waits for the item to appear, then clicks its centre, mapped to the scene because
    // mouseClick() takes positions in the window.
    void click(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY2((item = find(name)), qPrintable(name));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    // Sets the draft through the model instead of sending keys. The caret comes last, because its
    // position has to exist in the new text. The reply field must already be on screen.
    void type(const QString &text, int caret)
    {
        QQuickItem *field = find(u"replyTextField"_s);
        model().setDraft(text);
        field->forceActiveFocus();
        field->setProperty("cursorPosition", caret);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_cache.isValid());
        // Switched on before the session and window exist, so that the paths they ask for are the
        // test ones.
        QStandardPaths::setTestModeEnabled(true);
        // Qt Quick Controls takes its style when the first controls are loaded, so it has to be
        // chosen before the window.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_live->fixture.settle());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Created before the window loads, so that warnings from loading are caught and can
        // explain a failure below.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadWindow(*m_engine, composerWindowQml);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        model().setSession(m_live->fixture.session.get());
        model().setConversationId(Kestrio::Testing::StandInSeed::showcase);
        m_dictation = m_window->findChild<DictationController *>();
        m_accessories = m_window->findChild<Kestrio::ComposerAccessories *>();
        QVERIFY(m_dictation && m_accessories);
        // The hour-long tick keeps the timer from firing within a test, so the seconds in the
        // button's label don't depend on how fast the test runs.
        m_dictation->setDependencies({
            .makeRecorder = [] { return std::make_unique<TinyRecorder>(); },
            .hasInput = [] { return true; },
            .consentGranted = [] { return Kestrio::AIConsentCenter::shared().isGranted(); },
            .now = [this] { return m_now; },
            .folder = m_cache.filePath(u"dictation"_s),
            .lifecycle = &m_live->lifecycle,
            .tickInterval = std::chrono::hours(1),
            .finishPoll = std::chrono::milliseconds(20),
            .finishChecks = 15,
        });
        model().appear();
    }

    // Consent lives in a shared object, and withoutConsentNothingIsSent() turns it off, so it is
    // granted again before each test.
    void init() { Kestrio::AIConsentCenter::shared().setGranted(true); }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void cleanupTestCase()
    {
        // The window goes first, since its objects use the session and lifecycle held by m_live.
        // Signing out has to finish before that session is destroyed.
        m_engine.reset();
        Kestrio::Testing::waitForTask(m_live->fixture.session->signOutAll());
        m_live.reset();
    }

    void dictatesAtTheCaret()
    {
        QTRY_VERIFY(find(u"dictationButton"_s));
        QCOMPARE(AppTest::accessibleName(find(u"dictationButton"_s)), u"Dictate a reply"_s);
        type(u"Hello world"_s, 5);
        // The server is shared by all the tests, so only the difference in its counter means
        // anything.
        const int before = routes().transcriptions();
        const QDateTime started = m_now;
        click(u"dictationButton"_s);
        QTRY_COMPARE(m_dictation->phase(), DictationController::Phase::Recording);
        // The microphone took no focus: the caret stays where the agent left it.
        QVERIFY(find(u"replyTextField"_s)->hasActiveFocus());
        QCOMPARE(AppTest::accessibleName(find(u"dictationButton"_s)), u"Stop recording, 0 seconds so far"_s);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"dictation-recording.png"_s));
        // Makes the recording two seconds long by the controller's clock.
        m_now = m_now.addSecs(2);
        click(u"dictationButton"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_dictation->phase(), DictationController::Phase::Idle, patience);
        // The caret stood at 5, right after "Hello". A space is added before the transcript, while
        // the one already in front of "world" isn't doubled.
        QCOMPARE(model().draft(), u"Hello Thanks for waiting, your order ships today. world"_s);
        QCOMPARE(find(u"replyTextField"_s)->property("text").toString(), model().draft());
        QCOMPARE(routes().transcriptions(), before + 1);
        // The upload is named after the moment the recording began, not the one two seconds later
        // when it stopped.
        QCOMPARE(routes().lastUpload()->fileName, u"dictation-%1.m4a"_s.arg(started.toMSecsSinceEpoch()));
    }

    void translatesAndUndoes()
    {
        type(u"Your order ships today."_s, 0);
        QTRY_COMPARE(find(u"translateLanguageMenu"_s)->property("text").toString(), u"Spanish"_s);
        click(u"translateDraftButton"_s);
        // "[es]" is the server's mark for a translation into Spanish, so it shows that the offered
        // language was really sent.
        QTRY_COMPARE_WITH_TIMEOUT(model().draft(), u"[es] Your order ships today."_s, patience);
        QTRY_VERIFY(find(u"undoTranslationButton"_s));
        QTRY_VERIFY(find(u"translatedToNote"_s));
        QCOMPARE(find(u"translatedToNote"_s)->property("text").toString(), u"Translated to Spanish"_s);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"translation-undo.png"_s));
        click(u"undoTranslationButton"_s);
        // Compared without waiting: undo has to restore the draft at once, with no request to the
        // server.
        QCOMPARE(model().draft(), u"Your order ships today."_s);
        QTRY_VERIFY(!find(u"undoTranslationButton"_s));
    }

    // With AI features off each feature first shows the consent sheet; declined, nothing goes out.
    void withoutConsentNothingIsSent()
    {
        Kestrio::AIConsentCenter::shared().setGranted(false);
        const int transcriptions = routes().transcriptions();
        const int translations = routes().translations();
        type(u"Hola"_s, 4);
        click(u"dictationButton"_s);
        QTRY_VERIFY(find(u"aiConsentDeclineButton"_s));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"dictation-consent.png"_s));
        click(u"aiConsentDeclineButton"_s);
        QTRY_COMPARE(m_dictation->phase(), DictationController::Phase::Idle);
        QTRY_VERIFY(!find(u"aiConsentDeclineButton"_s));
        // The draft is set again so that the translation starts from known text, whatever the
        // declined dictation did.
        type(u"Hola"_s, 4);
        click(u"translateDraftButton"_s);
        QTRY_VERIFY(find(u"aiConsentDeclineButton"_s));
        click(u"aiConsentDeclineButton"_s);
        QTRY_VERIFY(!m_accessories->translator()->isTranslating());
        // Gives a request sent by mistake time to reach the server before the counters are
        // compared.
        QTest::qWait(100);
        QCOMPARE(routes().transcriptions(), transcriptions);
        QCOMPARE(routes().translations(), translations);
        QCOMPARE(model().draft(), u"Hola"_s);
    }
};

static const Kestrio::Testing::Registration<TstComposerDictationView> registeredComposerDictationView{
    "ComposerDictationView"};
#include "tst_ComposerDictationView.moc"

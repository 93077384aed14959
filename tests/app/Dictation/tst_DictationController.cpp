#include "EnglishTexts.h"
#include "HarborSession.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "ComposerAssistRoutes.h"
#include "FaultInjector.h"

#include "AIConsent/AIConsentCenter.h"
#include "AIConsent/AIConsentPrompt.h"
#include "Composer/ComposerModel.h"
#include "Dictation/DictationController.h"
#include "Media/AudioSessionCoordinator.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"
#include "QuorvelKit/Networking/AIConsentStore.h"
#include "Realtime/SystemLifecycle.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Kestrio::DictationController;
using Kestrio::Testing::StandInSeed::patience;
using Phase = DictationController::Phase;
using Failure = Quorvel::DictationRecorder::Failure;

namespace {

//! Stands in for the microphone: writes the given bytes as the recording, and reports the file
//! finished a turn after the stop, as the encoder would.
class FileRecorder final : public Kestrio::DictationAudioRecorder {
public:
    // The behaviour of one recorder, copied into it when it is constructed. Changing the test's
    // m_script later affects only the next recorder.
    struct Script {
        bool refuses = false;
        // QByteArrayLiteral takes the length from the literal, so the leading NUL bytes are kept;
        // a conversion from a plain C string would stop at the first one. The literal is split
        // after \x18 because the following f is a hex digit and would be read as part of the
        // escape.
        QByteArray bytes = QByteArrayLiteral("\0\0\0\x18"
                                             "ftypM4A recorded speech");
        bool finishes = true;
    };

    // The single-shot timer delivers finished() from the event loop instead of from inside stop().
    // With this as the connection's context, nothing is emitted once the recorder has been
    // destroyed.
    explicit FileRecorder(Script script) : m_script(std::move(script))
    {
        m_finish.setSingleShot(true);
        connect(&m_finish, &QTimer::timeout, this, [this] { emit finished(true); });
    }

    // A refusal returns before the file is opened, so it leaves nothing on disk. Otherwise the
    // whole recording is written at once, and the QFile closes on return, so the bytes are there
    // before stop() is called. The time limit is ignored, and a short write counts as a failure to
    // start.
    bool record(const QString &filePath, std::chrono::milliseconds) override
    {
        if (m_script.refuses)
            return false;
        QFile file(filePath);
        return file.open(QIODevice::WriteOnly) && file.write(m_script.bytes) == m_script.bytes.size();
    }
    void stop() override
    {
        // The exchange marks the recorder stopped before anything else, so a second stop() cannot
        // announce a second finish. With finishes set to false, the stop is accepted but
        // finished() never comes.
        if (std::exchange(m_stopped, true) || !m_script.finishes)
            return;
        // A zero timeout still needs a turn of the event loop, so the caller of stop() gets
        // control back before finished() is emitted.
        m_finish.start(0);
    }
    // Both helpers emit on the caller's stack, which lets the tests check the controller's
    // reaction on the very next line.
    void breakOff() { emit failed(); }
    void loseInput() { emit inputLost(); }

private:
    Script m_script;
    QTimer m_finish;
    bool m_stopped = false;
};

// Text for a failed check: the error's own message for a transcription failure, otherwise just the
// index of the alternative the failure holds.
QString describe(const Failure &failure)
{
    if (const auto *failed = failure.as<Failure::TranscriptionFailed>())
        return QString::fromUtf8(failed->error.what());
    return QString::number(failure.value().index());
}

} // namespace

// The dictation controller with a recorder that writes a file and a clock the test sets: the stop
// rules, interruptions, a missing microphone, empty and unreadable recordings, the files it leaves
// (none) and the audio session it holds, and a transcript that arrives after the composer left.
class TstDictationController : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    // Built from m_network and the server's address, so it is declared after both and destroyed
    // before them. m_controller comes later still and goes first, while the session it points to
    // is alive.
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    QTemporaryDir m_cache;
    Kestrio::SystemLifecycle m_lifecycle;
    // The controller's only clock. It is not reset between tests, so each recording moves the
    // start time of later ones forward.
    QDateTime m_now = QDateTime(QDate(2026, 12, 18), QTime(6, 0), Qt::UTC);
    FileRecorder::Script m_script;
    bool m_hasInput = true;
    bool m_consentGranted = true;
    // The controller owns the recorder; this pointer only watches it and turns null when the
    // recorder is destroyed.
    QPointer<FileRecorder> m_recorder;
    std::unique_ptr<DictationController> m_controller;
    // Each transcript handed to the insert hook, with the caret it was given; no value means the
    // end of the draft.
    QList<std::pair<QString, std::optional<int>>> m_inserted;
    QList<Failure> m_reported;

    [[nodiscard]] QString folder() const { return m_cache.filePath(u"dictation"_s); }
    // A folder that does not exist yet lists as empty, so this also works before the first
    // recording.
    [[nodiscard]] QStringList leftFiles() const { return QDir(folder()).entryList(QDir::Files); }

    std::unique_ptr<DictationController> makeController(bool withSession = true)
    {
        // The hour-long tick interval far outlasts a test, so elapsed time comes from m_now alone.
        // The finish check is kept short, 15 times 20 ms or 300 ms in all. The callbacks capture
        // this and read the members at the moment of the call, not when the controller is made.
        auto controller = std::make_unique<DictationController>(DictationController::Dependencies{
            .makeRecorder = [this]() -> std::unique_ptr<Kestrio::DictationAudioRecorder> {
                auto recorder = std::make_unique<FileRecorder>(m_script);
                // The raw pointer is noted before ownership passes to the controller, because the
                // tests need it later to break off the recording or lose the input.
                m_recorder = recorder.get();
                return recorder;
            },
            .hasInput = [this] { return m_hasInput; },
            .consentGranted = [this] { return m_consentGranted; },
            .now = [this] { return m_now; },
            .folder = folder(),
            .lifecycle = &m_lifecycle,
            .tickInterval = std::chrono::hours(1),
            .finishPoll = std::chrono::milliseconds(20),
            .finishChecks = 15,
        });
        if (withSession)
            controller->setSession(m_fixture->session.get());
        // Both hooks only record what they receive, so a test can check the number of calls as
        // well as their content. makeLateInsert stays empty here.
        controller->setHooks({
            .insert =
                [this](const QString &text, std::optional<int> caret) {
                    m_inserted.append({text, caret});
                },
            .report = [this](const Failure &failure) { m_reported.append(failure); },
            .makeLateInsert = {},
        });
        return controller;
    }

    //! Clicks the microphone and waits for the recording to run.
    void startRecording(DictationController &controller)
    {
        // The tap returns before recording has begun, since consent and permission are settled
        // first, so the phase is polled rather than compared once.
        controller.tap();
        QTRY_COMPARE(controller.phase(), Phase::Recording);
    }

    //! Records for `seconds` and clicks the square.
    void record(DictationController &controller, double seconds)
    {
        startRecording(controller);
        // The clock must move between the two taps, because the second one measures the recording.
        // Rounding instead of truncating keeps a product that lands just below a whole number from
        // losing a millisecond: 95.25 s becomes 95250 ms.
        m_now = m_now.addMSecs(qRound64(seconds * 1000));
        controller.tap();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_cache.isValid());
        QVERIFY(m_standIn.start());
        // The server has to be running by now, because its base address is passed to the session
        // here.
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
    }

    void init()
    {
        m_script = {};
        m_hasInput = true;
        m_consentGranted = true;
        m_inserted.clear();
        m_reported.clear();
        // Made last, after the switches and lists are back to their defaults, so each test starts
        // with an idle controller that has a session.
        m_controller = makeController();
    }

    void cleanup()
    {
        // The controller goes first so that it can start no new work while the session settles.
        // The folder is then polled, as a file may be removed a little after the call that gave it
        // up; a recording left by any test fails here.
        m_controller.reset();
        QVERIFY(m_fixture->settle());
        QTRY_COMPARE_WITH_TIMEOUT(leftFiles(), QStringList(), patience);
    }

    void cleanupTestCase()
    {
        // Signing out needs the server, which is a member and still runs at this point; the
        // session is released only after that has finished.
        Kestrio::Testing::waitForTask(m_fixture->session->signOutAll());
        m_fixture.reset();
    }

    void theWorkspaceDecidesWhetherTheMicrophoneShows()
    {
        // The demo's first workspace transcribes; a controller without a session knows nothing.
        QVERIFY(m_controller->isAvailable());
        QVERIFY(!makeController(false)->isAvailable());
    }

    void stopRules_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<std::optional<qint64>>("durationMs");
        // The two short rows enclose the limit: 590 ms is rejected and 600 ms is accepted, so the
        // minimum itself counts as long enough. No duration means that nothing may be uploaded.
        QTest::newRow("0.59 s is too short") << 0.59 << std::optional<qint64>();
        QTest::newRow("0.6 s is sent") << 0.6 << std::optional<qint64>(600);
        QTest::newRow("a long one is sent whole") << 95.25 << std::optional<qint64>(95250);
    }
    void stopRules()
    {
        QFETCH(double, seconds);
        QFETCH(std::optional<qint64>, durationMs);
        const int before = m_standIn.server().composerAssist().transcriptions();
        // Taken before record() moves the clock, because the uploaded file is named after the
        // moment recording started, not the moment it stopped.
        const QDateTime started = m_now;
        m_controller->setCaret(5);
        record(*m_controller, seconds);
        // Nothing is awaited in this branch: the second tap itself must go back to idle, report
        // the failure and delete the file before it returns.
        if (!durationMs) {
            QCOMPARE(m_controller->phase(), Phase::Idle);
            QCOMPARE(m_reported.size(), 1);
            QVERIFY(m_reported.constFirst().is<Failure::TooShort>());
            QCOMPARE(leftFiles(), QStringList());
            QCOMPARE(m_standIn.server().composerAssist().transcriptions(), before);
            return;
        }
        // The recording is private to the agent while it waits.
        QCOMPARE(QFile::permissions(folder())
                     & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(m_controller->phase(), Phase::Transcribing);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->phase(), Phase::Idle, patience);
        // value() with a default keeps the message from indexing into an empty list when nothing
        // was reported.
        QVERIFY2(m_reported.isEmpty(), qPrintable(describe(m_reported.value(0, Failure(Failure::TooShort{})))));
        QCOMPARE(m_inserted.size(), 1);
        QCOMPARE(m_inserted.constFirst().first, u"Thanks for waiting, your order ships today."_s);
        // The caret set before the recording comes back unchanged with the text.
        QCOMPARE(m_inserted.constFirst().second, std::optional(5));
        const auto upload = m_standIn.server().composerAssist().lastUpload();
        QVERIFY(upload);
        QCOMPARE(upload->fileName, u"dictation-%1.m4a"_s.arg(started.toMSecsSinceEpoch()));
        QCOMPARE(upload->contentType, u"audio/mp4"_s);
        // The duration comes from the test clock, so it is exact: 0.6 s gives 600 and 95.25 s
        // gives 95250, whatever the real time spent.
        QCOMPARE(upload->durationMs, durationMs);
    }

    void aStopWithoutFocusInsertsAtTheEnd()
    {
        // -1 is how a field without focus gives its caret; the hook must receive no value rather
        // than -1.
        m_controller->setCaret(-1);
        record(*m_controller, 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_inserted.size(), 1, patience);
        QCOMPARE(m_inserted.constFirst().second, std::nullopt);
    }

    void interruptionsDropTheRecordingSilently_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("the system goes to sleep") << 0;
        QTest::newRow("the input goes away") << 1;
        QTest::newRow("the button goes") << 2;
    }
    void interruptionsDropTheRecordingSilently()
    {
        QFETCH(int, how);
        const int before = m_standIn.server().composerAssist().transcriptions();
        startRecording(*m_controller);
        // Shows that a file exists while recording, so the empty folder checked further down means
        // it was deleted and not that it was never written.
        QVERIFY(!leftFiles().isEmpty());
        QCOMPARE(Kestrio::AudioSessionCoordinator::shared().ownership().owner(),
                 std::optional(Quorvel::AudioSessionOwner::dictation));
        QVERIFY(Kestrio::AudioSessionCoordinator::shared().blocksVoicePlayback());
        if (how == 0)
            emit m_lifecycle.suspending();
        else if (how == 1)
            m_recorder->loseInput();
        else
            m_controller->handleDisappear();
        // Checked without waiting: by the time the interrupting call returns, the phase, the file
        // and the audio session must all have been given up.
        QCOMPARE(m_controller->phase(), Phase::Idle);
        QVERIFY(m_reported.isEmpty());
        QCOMPARE(leftFiles(), QStringList());
        QCOMPARE(Kestrio::AudioSessionCoordinator::shared().ownership().owner(), std::nullopt);
        QVERIFY(!Kestrio::AudioSessionCoordinator::shared().blocksVoicePlayback());
        // Sleep while idle changes nothing.
        emit m_lifecycle.suspending();
        QCOMPARE(m_controller->phase(), Phase::Idle);
        // Gives a wrongly started upload time to reach the server before the count is compared.
        QTest::qWait(50);
        QCOMPARE(m_standIn.server().composerAssist().transcriptions(), before);
    }

    void recorderFailuresAreReportedOnce_data()
    {
        QTest::addColumn<bool>("refusesToStart");
        QTest::newRow("refuses to start") << true;
        QTest::newRow("breaks off") << false;
    }
    void recorderFailuresAreReportedOnce()
    {
        QFETCH(bool, refusesToStart);
        // The controller already exists, but it asks for a recorder only after the tap, so the
        // changed script still applies.
        m_script.refuses = refusesToStart;
        m_controller->tap();
        if (refusesToStart) {
            QTRY_COMPARE(m_reported.size(), 1);
        } else {
            QTRY_COMPARE(m_controller->phase(), Phase::Recording);
            m_recorder->breakOff();
        }
        // Exactly one report in both cases. For a recording that breaks off, this also requires
        // the report to be made before breakOff() returns.
        QCOMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.constFirst().is<Failure::RecordingFailed>());
        QCOMPARE(m_controller->phase(), Phase::Idle);
        QCOMPARE(leftFiles(), QStringList());
        QCOMPARE(Kestrio::AudioSessionCoordinator::shared().ownership().owner(), std::nullopt);
    }

    void withoutAMicrophoneNothingIsClaimed()
    {
        m_hasInput = false;
        // The spy has to exist before the tap. It counts changes, so it also catches a claim that
        // is taken and released again, which the final state would not show.
        QSignalSpy claims(&Kestrio::AudioSessionCoordinator::shared(),
                          &Kestrio::AudioSessionCoordinator::blocksVoicePlaybackChanged);
        m_controller->tap();
        QTRY_COMPARE(m_reported.size(), 1);
        QVERIFY(m_reported.constFirst().is<Failure::PermissionDenied>());
        QCOMPARE(claims.size(), 0);
        // No recorder is alive after the refusal.
        QVERIFY(!m_recorder);
    }

    void unusableRecordingsAreReportedAndDeleted_data()
    {
        QTest::addColumn<bool>("withClient");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << true << u"The recording is empty"_s;
        QTest::newRow("no client") << false << u"No recording to transcribe"_s;
    }
    void unusableRecordingsAreReportedAndDeleted()
    {
        QFETCH(bool, withClient);
        QFETCH(QString, message);
        const int before = m_standIn.server().composerAssist().transcriptions();
        // The bytes are empty in both rows. The row without a session still expects the other
        // message, so a missing client has to be noticed before an empty file.
        m_script.bytes.clear();
        if (!withClient)
            m_controller = makeController(false);
        record(*m_controller, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_reported.size(), 1, patience);
        const auto *failed = m_reported.constFirst().as<Failure::TranscriptionFailed>();
        QVERIFY(failed);
        // The whole error is compared, including the code -1 and the text, so a change in either
        // fails the test.
        QCOMPARE(failed->error,
                 Quorvel::TranscriptionError(Quorvel::TranscriptionError::Other{
                     Quorvel::QuorvelError(Quorvel::QuorvelError::Unexpected{-1, message})}));
        QCOMPARE(leftFiles(), QStringList());
        QCOMPARE(m_standIn.server().composerAssist().transcriptions(), before);
    }

    void consentComesFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<Phase>("reached");
        // The answer is -1 for no prompt attached, 0 for a refusal and 1 for agreement.
        QTest::newRow("nobody to ask") << -1 << Phase::Idle;
        QTest::newRow("refused") << 0 << Phase::Idle;
        QTest::newRow("given") << 1 << Phase::Recording;
    }
    void consentComesFirst()
    {
        QFETCH(int, answer);
        QFETCH(Phase, reached);
        // A settings file in a fresh folder means each row starts with no stored answer and leaves
        // none behind.
        QTemporaryDir settingsFolder;
        auto settings = std::make_shared<QSettings>(settingsFolder.filePath(u"consent.ini"_s), QSettings::IniFormat);
        Kestrio::AIConsentCenter center(std::make_shared<Quorvel::AIConsentStore>(settings));
        Kestrio::AIConsentPrompt prompt(center);
        // Stays false even in the row where consent is given, so reaching Recording there depends
        // on the prompt's answer and not on this callback.
        m_consentGranted = false;
        if (answer >= 0)
            m_controller->setConsentPrompt(&prompt);
        m_controller->tap();
        QCOMPARE(m_controller->phase(), Phase::RequestingAIConsent);
        if (answer >= 0) {
            QTRY_VERIFY(prompt.isAsking());
            QCOMPARE(prompt.purposeName(), u"dictation"_s);
            if (answer == 1)
                prompt.agree();
            else
                prompt.resolve(false);
        }
        // Consent is followed by the permission step. Waiting only for the consent phase to end
        // could stop at RequestingPermission, and the comparison below would then fail.
        QTRY_VERIFY(m_controller->phase() != Phase::RequestingAIConsent
                    && m_controller->phase() != Phase::RequestingPermission);
        QCOMPARE(m_controller->phase(), reached);
        QCOMPARE(center.isGranted(), answer == 1);
        QVERIFY(m_reported.isEmpty());
        // Ends the recording silently before the local prompt and consent center go out of scope.
        if (reached == Phase::Recording)
            m_controller->handleDisappear();
    }

    // The screen is closed while the server transcribes: nothing freed is touched, and the text
    // lands in the conversation's stored draft, after what was there.
    void aTranscriptAfterTheComposerLeftGoesToItsStoredDraft()
    {
        // Declared before the composer so that it outlives it; the late transcript is written here
        // when the composer is gone.
        Quorvel::ComposerDraftStore store(nullptr, std::chrono::hours(1), [this] { return m_now; });
        const auto scope
            = *Quorvel::ComposerDraftScope::make(u"mira@harbor.test"_s, u"harbor"_s, Quorvel::ServerProfile::product());
        auto composer = std::make_unique<Kestrio::ComposerModel>();
        composer->setSession(m_fixture->session.get());
        composer->setConversationId(u"c-late"_s);
        composer->useDrafts(store, [scope] { return std::optional(scope); });
        composer->start();
        composer->setDraft(u"Hello,"_s);
        composer->attachDictation(m_controller.get());

        // The 400 ms delay keeps the request open long enough to destroy both objects while it is
        // under way. It has to be set before the recording stops, and applies to one request only.
        m_standIn.server().faults().add({.method = u"POST"_s,
                                         .path = u"/api/v1/inbox/transcribe"_s,
                                         .times = 1,
                                         .status = 200,
                                         .body = {},
                                         .delayMilliseconds = 400,
                                         .kind = StandIn::FaultKind::slow});
        const int before = m_standIn.server().composerAssist().transcriptions();
        record(*m_controller, 3);
        QCOMPARE(m_controller->phase(), Phase::Transcribing);
        // Both are destroyed without returning to the event loop, so the reply can only arrive
        // after they are gone.
        m_controller.reset();
        composer.reset();
        // The upload must still reach the server, so destroying the controller may not cancel it.
        QTRY_COMPARE_WITH_TIMEOUT(m_standIn.server().composerAssist().transcriptions(), before + 1, patience);
        // The draft is polled because it is written after the reply. "Hello," and the transcript
        // are joined with one space, as they would be in an open composer.
        QTRY_COMPARE_WITH_TIMEOUT(store.draft(scope, u"c-late"_s).value_or(Quorvel::ComposerDraft{}).text,
                                  u"Hello, Thanks for waiting, your order ships today."_s, patience);
    }
};

// A static object at file scope, constructed before main() runs, so the class is registered
// without being named elsewhere. The moc include after it is needed because the Q_OBJECT class is
// defined in this source file.
static const Kestrio::Testing::Registration<TstDictationController> registeredDictationController{
    "DictationController"};
#include "tst_DictationController.moc"

/*
 * Drives one composer's dictation by passing events to a state machine and carrying out the
 * effects it returns. Clicks, timer ticks, recorder signals and coroutine results enter through
 * `send`, and `perform` runs the resulting effects, whose outcomes come back as further events.
 * The recording file belongs to `m_filePath` from a successful start until it is discarded or
 * `transcribe` hands it to the `upload` coroutine. That coroutine can outlive the controller, so
 * it holds the controller weakly and carries its other inputs by value.
 */
#include "Dictation/DictationController.h"

#include "AIConsent/AIConsentCenter.h"
#include "Dictation/QtDictationAudioRecorder.h"
#include "Media/AudioPlaybackCenter.h"
#include "Media/AudioSessionCoordinator.h"
#include "Realtime/SystemLifecycle.h"
#include "Session/AppSession.h"

#include "QuorvelKit/Async/CancellableSleep.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Inbox/ConversationRequest.h"
#include "QuorvelKit/Networking/CaseValue.h"

#include "Controls/LanguageChange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

using Recorder = Quorvel::DictationRecorder;
using Event = Recorder::Event;
using Effect = Recorder::Effect;

//! The recorder's own limit lies just beyond the state machine's 120 s.
constexpr std::chrono::milliseconds recorderLimit{121'000};

// Gives a failure found on this side the type that `Event::TranscriptionFailed` carries, so it is
// reported along the same path as a failed upload.
Quorvel::TranscriptionError unexpected(const QString &message)
{
    return Quorvel::TranscriptionError(
        Quorvel::TranscriptionError::Other{Quorvel::QuorvelError(Quorvel::QuorvelError::Unexpected{-1, message})});
}

void removeTemporaryFile(const QString &path)
{
    QFile::remove(path);
}

// The folder exists, is a real folder (no link) of ours and nobody else's: made 0700, or put back to it.
bool ensurePrivateFolder(const QString &folder)
{
    // Only the parent folders are made here; the last one is left to `mkdir`, so that it has
    // private permissions from the moment it exists.
    if (!QDir().mkpath(QFileInfo(folder).path()))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    // An existing entry is the usual case after the first recording, so EEXIST passes; what the
    // entry really is gets checked next.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info { };
    // `lstat` describes a link itself, not its target, so a link to a folder fails the S_ISDIR
    // test. Type and owner must be settled before the `chmod` below, which would follow a link.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Compares the permission bits alone: a folder found at 0755 is set back to 0700, and the
    // result is false if that fails.
    return (info.st_mode & 0777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

} // namespace

DictationController::Dependencies DictationController::defaults()
{
    // `finishPoll` times `finishChecks` bounds how long `upload` waits for the recorder to
    // complete the file: 15 rounds of 100 ms, about 1.5 s. A null `lifecycle` makes
    // `installObservers` create its own watcher.
    return {
        .makeRecorder = [] { return std::make_unique<QtDictationAudioRecorder>(); },
        .hasInput = [] { return QtDictationAudioRecorder::hasInput(); },
        .consentGranted = [] { return AIConsentCenter::shared().isGranted(); },
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/dictation"_s,
        .lifecycle = nullptr,
        .tickInterval = std::chrono::milliseconds(250),
        .finishPoll = std::chrono::milliseconds(100),
        .finishChecks = 15,
    };
}

DictationController::DictationController(QObject *parent) : DictationController(defaults(), parent)
{
}

DictationController::DictationController(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
    // The ticker is only set up here; it runs from `startRecording` until the recording is stopped
    // or discarded.
    m_ticker.setInterval(m_dependencies.tickInterval);
    connect(&m_ticker, &QTimer::timeout, this, &DictationController::tick);
    LanguageChange::notify(this, &DictationController::accessibleNameChanged);
}

DictationController::~DictationController()
{
    // Stopping and deleting only; a failure here has nowhere to go.
    try {
        // Only a running recording is interrupted. An upload already has its own copy of the path
        // and goes on without the controller.
        if (m_recorder.isRecording())
            send(Event::Interrupted{});
        removeObservers();
    } catch (...) {
        m_observers.clear();
    }
}

DictationController::Phase DictationController::phase() const
{
    // The visitor has no catch-all, so a state added to the machine does not compile until it is
    // given a phase here.
    return std::visit(Quorvel::Overloaded{
                          [](const Recorder::Idle &) { return Phase::Idle; },
                          [](const Recorder::RequestingAIConsent &) { return Phase::RequestingAIConsent; },
                          [](const Recorder::RequestingPermission &) { return Phase::RequestingPermission; },
                          [](const Recorder::Recording &) { return Phase::Recording; },
                          [](const Recorder::Transcribing &) { return Phase::Transcribing; },
                      },
                      m_recorder.state());
}

QString DictationController::accessibleName() const
{
    switch (phase()) {
    case Phase::Idle:
    case Phase::RequestingAIConsent:
        //: Spoken name of the dictation (microphone) button
        //% "Dictate a reply"
        return qtTrId("dictation.a11y.idle");
    case Phase::Recording:
        //: Spoken name of the dictation button while recording. %1 = seconds recorded
        //% "Stop recording, %1 seconds so far"
        return qtTrId("dictation.a11y.recording").arg(elapsedSeconds());
    case Phase::RequestingPermission:
    case Phase::Transcribing:
        break;
    }
    //: Spoken name of the dictation button while the recording is transcribed
    //% "Transcribing"
    return qtTrId("dictation.a11y.transcribing");
}

void DictationController::setDependencies(Dependencies dependencies)
{
    // A recorder already running is kept, because `makeRecorder` is called only when a recording
    // starts; the tick interval changes even for a running ticker.
    m_dependencies = std::move(dependencies);
    m_ticker.setInterval(m_dependencies.tickInterval);
}

void DictationController::setSession(AppSession *session)
{
    if (m_session == session)
        return;
    // Without this, capability changes of the previous session would still be announced as changes
    // of this one.
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (session)
        connect(session, &AppSession::capabilitiesChanged, this, &DictationController::availableChanged);
    emit availableChanged();
}

bool DictationController::isAvailable() const
{
    return m_session && m_session->capabilities().transcription.value_or(false);
}

void DictationController::setCaret(int caret)
{
    if (caret == m_caret)
        return;
    m_caret = caret;
    emit caretChanged();
}

void DictationController::tap()
{
    // Read anew for every click: consent withdrawn in Settings is asked for again.
    m_recorder.setAIConsentGranted(m_dependencies.consentGranted());
    send(Event::Tapped{m_dependencies.now()});
}

void DictationController::handleDisappear()
{
    // A pending consent question or a transcription under way is left alone; only a live recording
    // is ended.
    if (m_recorder.isRecording())
        send(Event::Interrupted{});
    removeObservers();
}

// Can be entered again from within itself: an effect such as a failed start sends its own event,
// which is reduced and performed in full before the outer call goes on to its next effect. The
// phase signals go out before the effects run, so a handler may see the new phase while the
// recorder has not started yet. A tick that leaves the phase unchanged emits neither signal here.
void DictationController::send(const Event::Value &event)
{
    const Phase before = phase();
    const Recorder::Effects effects = m_recorder.reduce(event);
    if (phase() != before) {
        emit stateChanged();
        emit accessibleNameChanged();
    }
    perform(effects);
}

void DictationController::perform(const Recorder::Effects &effects)
{
    for (const Effect::Value &effect : effects) {
        std::visit(Quorvel::Overloaded{
                       [this](const Effect::RequestAIConsent &) { requestAIConsent(); },
                       [this](const Effect::RequestPermission &) {
                           // Queued, as the system's answer would be: the click returns first.
                           QMetaObject::invokeMethod(this, "answerPermission", Qt::QueuedConnection);
                       },
                       [this](const Effect::StartRecording &) { startRecording(); },
                       [this](const Effect::StopRecording &) { stopRecording(); },
                       [this](const Effect::DiscardRecording &) { discardRecording(); },
                       [this](const Effect::Transcribe &transcribing) { transcribe(transcribing.duration); },
                       [this](const Effect::Insert &insert) {
                           // Passes the caret kept when the recording stopped, not the present
                           // one: stopped at 12, the text is offered for 12 even if the caret has
                           // moved to 30 since.
                           if (m_hooks.insert)
                               m_hooks.insert(insert.text, m_insertionOffset);
                       },
                       [this](const Effect::Report &report) {
                           if (m_hooks.report)
                               m_hooks.report(report.failure);
                       },
                   },
                   effect);
    }
}

// Invoked by its name as a string, like `refuseConsent`, so renaming either slot means changing
// that string too. The input is looked for when the queued call runs, not at the click.
void DictationController::answerPermission()
{
    send(Event::Permission{m_dependencies.hasInput(), m_dependencies.now()});
}

void DictationController::refuseConsent()
{
    send(Event::AIConsent{false});
}

void DictationController::setConsentPrompt(AIConsentPrompt *prompt)
{
    if (m_consentPrompt == prompt)
        return;
    m_consentPrompt = prompt;
    emit consentPromptChanged();
}

void DictationController::requestAIConsent()
{
    if (!m_consentPrompt) {
        // Nobody to ask: the attempt ends without a word.
        QMetaObject::invokeMethod(this, "refuseConsent", Qt::QueuedConnection);
        return;
    }
    // Both pointers are weak, since the screen with its prompt or the controller may go away
    // before the question is answered.
    Quorvel::detach(this, [self = QPointer(this), prompt = m_consentPrompt] { return askConsent(self, prompt); });
}

QCoro::Task<> DictationController::askConsent(QPointer<DictationController> self, QPointer<AIConsentPrompt> prompt)
{
    if (!prompt) {
        if (self)
            self->send(Event::AIConsent{false});
        co_return;
    }
    const auto answer
        = co_await Quorvel::settle(self, prompt->ensureConsent(Quorvel::AIDataSharing::Purpose::dictation));
    // An empty result ends the coroutine before `self` is used; beyond this point it is taken to
    // be alive.
    if (!answer)
        co_return;
    // A prompt that failed counts as a refusal, the same as an explicit no.
    self->send(Event::AIConsent{answer->succeeded() && answer->value()});
}

std::optional<QString> DictationController::makeFilePath()
{
    // The folder is checked for each recording, not just the first, so one removed or changed in
    // between is made or corrected again. No path means the start fails.
    if (!ensurePrivateFolder(m_dependencies.folder))
        return std::nullopt;
    return m_dependencies.folder + u'/' + Quorvel::TranscriptionAPI::recordingFileName(m_dependencies.now());
}

void DictationController::startRecording()
{
    AudioSessionCoordinator &audio = AudioSessionCoordinator::shared();
    if (audio.claim(AudioSessionCoordinator::Owner::dictation).stopVoicePlayback)
        AudioPlaybackCenter::stopShared();
    // `activate` returns something that tests true on failure, hence the negation.
    const bool activated
        = !audio.activate(AudioSessionCoordinator::Owner::dictation, AudioSessionPlatform::Category::playAndRecord,
                          AudioSessionPlatform::Mode::defaultMode);
    // Each step runs only if the one before it succeeded, so a refused session, an unusable folder
    // and a recorder that won't start all end in the single failure branch below.
    const std::optional<QString> path = activated ? makeFilePath() : std::nullopt;
    std::unique_ptr<DictationAudioRecorder> recorder = path ? m_dependencies.makeRecorder() : nullptr;
    if (!recorder || !recorder->record(*path, recorderLimit)) {
        // `m_filePath` is not set yet, so `discardRecording` would not find a partly written file;
        // it has to be removed here.
        if (path)
            removeTemporaryFile(*path);
        // Gives back the audio session claimed above. It comes before the event, so that the
        // effects of `RecordingFailed` find the cleanup done.
        discardRecording();
        send(Event::RecordingFailed{});
        return;
    }
    connect(recorder.get(), &DictationAudioRecorder::finished, this, [this](bool successfully) {
        // The flag is what `upload` polls for; success sends no event of its own.
        m_didFinishFile = true;
        if (!successfully)
            send(Event::RecordingFailed{});
    });
    connect(recorder.get(), &DictationAudioRecorder::failed, this, [this] { send(Event::RecordingFailed{}); });
    connect(recorder.get(), &DictationAudioRecorder::inputLost, this, [this] { send(Event::Interrupted{}); });
    // The controller becomes the owner before the unique pointer lets go; `m_audioRecorder` merely
    // refers to the object.
    recorder->setParent(this);
    m_audioRecorder = recorder.release();
    m_filePath = path;
    m_didFinishFile = false;
    m_insertionOffset.reset();
    setElapsed(0);
    m_ticker.start();
    installObservers();
}

void DictationController::stopRecording()
{
    // 0 is a real position, the start of the field; only a negative caret becomes "no offset".
    m_insertionOffset = m_caret >= 0 ? std::optional(m_caret) : std::nullopt;
    m_ticker.stop();
    // The recorder and its connections stay in place after the stop, because `finished` is still
    // to come; `upload` drops the recorder later.
    if (m_audioRecorder)
        m_audioRecorder->stop();
    removeObservers();
    releaseSession();
}

// Can be called with nothing recorded or twice in a row: the recorder and the path are each
// checked and then cleared. The recorder is stopped and let go before its file is deleted.
void DictationController::discardRecording()
{
    m_ticker.stop();
    if (m_audioRecorder) {
        m_audioRecorder->stop();
        dropRecorder();
    }
    removeObservers();
    if (m_filePath)
        removeTemporaryFile(*std::exchange(m_filePath, std::nullopt));
    setElapsed(0);
    releaseSession();
}

void DictationController::dropRecorder()
{
    if (!m_audioRecorder)
        return;
    // The object lives on until the event loop deletes it; cut off now, it can't set
    // `m_didFinishFile` or send events into a later recording.
    disconnect(m_audioRecorder, nullptr, this, nullptr);
    std::exchange(m_audioRecorder, nullptr)->deleteLater();
}

void DictationController::releaseSession()
{
    AudioSessionCoordinator::shared().release(AudioSessionCoordinator::Owner::dictation);
}

void DictationController::transcribe(double duration)
{
    // The client is copied out, so the upload does not depend on the session staying alive.
    const std::optional<Quorvel::TranscriptionAPI> api
        = m_session ? std::optional(m_session->clients().transcription) : std::nullopt;
    if (!api || !m_filePath) {
        // Nothing will upload the file: it goes now rather than stay behind.
        if (m_filePath)
            removeTemporaryFile(*std::exchange(m_filePath, std::nullopt));
        send(Event::TranscriptionFailed{unexpected(u"No recording to transcribe"_s)});
        return;
    }
    // Taking the path out of `m_filePath` hands over the file: a later `discardRecording` can no
    // longer delete it during the upload.
    const QString path = *std::exchange(m_filePath, std::nullopt);
    setElapsed(0);
    // Asked for now, while the hooks still exist, since the result may be needed after the
    // controller is gone.
    std::function<void(const QString &)> late = m_hooks.makeLateInsert ? m_hooks.makeLateInsert() : nullptr;
    // Started at once: the upload owns the file from here, even if the composer closes this turn.
    Quorvel::detachNow(
        this,
        [self = QPointer(this), path, api = *api, duration, late = std::move(late), poll = m_dependencies.finishPoll,
         checks = m_dependencies.finishChecks] { return upload(self, path, api, duration, late, poll, checks); });
}

QCoro::Task<> DictationController::upload(QPointer<DictationController> self, QString path,
                                          Quorvel::TranscriptionAPI api, double duration,
                                          std::function<void(const QString &)> insertLate,
                                          std::chrono::milliseconds poll, int checks)
{
    // The recorder finishes the file after the stop; a file it never reports is taken as it is.
    const std::stop_token unstoppable;
    // Ends when the file is reported complete, the controller is gone or the rounds are used up.
    // `self` is tested anew each round because it can vanish during the wait.
    for (int check = 0; check < checks && self && !self->m_didFinishFile; ++check) {
        try {
            co_await Quorvel::sleepFor(poll, unstoppable);
        } catch (const std::exception &) {
            // A broken-off wait counts as a round.
        }
    }
    if (self)
        self->dropRecorder();

    std::optional<Event::Value> outcome;
    QFile file(path);
    QByteArray audio;
    if (!file.open(QIODevice::ReadOnly)) {
        outcome = Event::TranscriptionFailed{unexpected(u"Couldn’t read the recording"_s)};
    } else {
        audio = file.readAll();
        file.close();
        if (audio.isEmpty())
            outcome = Event::TranscriptionFailed{unexpected(u"The recording is empty"_s)};
    }
    if (!outcome) {
        // Rounds to the nearest millisecond: 2.3456 s is sent as 2346.
        const auto milliseconds = static_cast<qint64>(std::round(duration * 1000.0));
        const QString fileName = QFileInfo(path).fileName();
        const QString contentType = Quorvel::TranscriptionAPI::audioContentType();
        QCoro::Task<Quorvel::Transcript> sending
            = api.transcribe(std::move(audio), fileName, contentType, milliseconds);
        auto sent = co_await Quorvel::settle(std::move(sending));
        if (sent.succeeded()) {
            outcome = Event::TranscriptionSucceeded{sent.value().text};
        } else {
            // The stored exception is rethrown to sort it by type: a `TranscriptionError` is
            // passed on as it is, while another standard exception is wrapped as `Other`.
            try {
                std::rethrow_exception(sent.failure());
            } catch (const Quorvel::TranscriptionError &error) {
                outcome = Event::TranscriptionFailed{error};
            } catch (const std::exception &error) {
                outcome = Event::TranscriptionFailed{
                    Quorvel::TranscriptionError(Quorvel::TranscriptionError::Other{Quorvel::asQuorvelError(error)})};
            }
        }
    }
    // Tested again because the controller may have been destroyed during the request. With it
    // gone, a failure is dropped and so is a transcript of nothing but spaces.
    if (self) {
        self->send(*outcome);
    } else if (const auto *success = std::get_if<Event::TranscriptionSucceeded>(&*outcome);
               success && insertLate && !success->text.trimmed().isEmpty()) {
        // The composer is gone: the transcript joins its conversation's stored draft.
        insertLate(success->text.trimmed());
    }
    // Reached after success and failure alike, and only once the contents have been read and the
    // request has settled.
    removeTemporaryFile(path);
}

void DictationController::tick()
{
    const QDateTime now = m_dependencies.now();
    // Set before the event is sent: a tick that ends the recording may reset the elapsed time to
    // 0, and that reset must come last. Both steps use the same `now`.
    setElapsed(m_recorder.elapsed(now).value_or(0));
    send(Event::Tick{now});
}

void DictationController::setElapsed(double elapsed)
{
    if (elapsed == m_elapsed)
        return;
    const int before = elapsedSeconds();
    m_elapsed = elapsed;
    emit elapsedChanged();
    // The spoken name counts whole seconds, so going from 4.75 to 5.0 announces it and 5.0 to 5.25
    // does not. Outside a recording the name holds no seconds.
    if (elapsedSeconds() != before && m_recorder.isRecording())
        emit accessibleNameChanged();
}

void DictationController::installObservers()
{
    // Clears earlier connections first, so that one suspension is not handled twice.
    removeObservers();
    SystemLifecycle *lifecycle = m_dependencies.lifecycle;
    if (!lifecycle) {
        m_ownLifecycle = new SystemLifecycle(this);
        m_ownLifecycle->watchSystem();
        lifecycle = m_ownLifecycle;
    }
    // Sleep ends the recording as a move to the background would.
    m_observers.append(connect(lifecycle, &SystemLifecycle::suspending, this, [this] {
        if (m_recorder.isRecording())
            send(Event::Interrupted{});
    }));
}

void DictationController::removeObservers()
{
    // The list is emptied before the loop, so a repeated call finds nothing left to disconnect.
    for (const QMetaObject::Connection &observer : std::exchange(m_observers, {}))
        disconnect(observer);
    // Deleted later rather than at once, because this can run inside a handler of that object's
    // own `suspending` signal.
    if (m_ownLifecycle)
        std::exchange(m_ownLifecycle, nullptr)->deleteLater();
}

} // namespace Kestrio

#pragma once

#include "AIConsent/AIConsentPrompt.h"
#include "Dictation/DictationAudioRecorder.h"

#include "QuorvelKit/Networking/AIDataSharing.h"
#include "QuorvelKit/Translation/DictationRecorder.h"
#include "QuorvelKit/Translation/TranscriptionAPI.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Kestrio {

class AppSession;
class SystemLifecycle;

//! Carries out on the desktop what the dictation state machine decides for one composer: asks for
//! consent, checks for a microphone, claims the audio session, records into a private folder,
//! ticks the clock, watches for a lost input and the system going to sleep, remembers the caret
//! at the stop, uploads the finished file and hands the transcript back. Every outcome goes back
//! to the state machine as an event. Main thread only.
class DictationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    //! Whether the workspace transcribes: the microphone shows only when it is known to.
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY availableChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    //! Whole seconds recorded, for the button's spoken name.
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedChanged)
    //! The button's spoken name for the state.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)
    //! Where the reply field's caret stands (UTF-16 units), or -1 when the field has no focus;
    //! read when a recording stops.
    Q_PROPERTY(int caret READ caret WRITE setCaret NOTIFY caretChanged)
    //! The screen's consent prompt, held weakly; without one a missing consent ends the attempt
    //! without a word.
    Q_PROPERTY(
        Kestrio::AIConsentPrompt *consentPrompt READ consentPrompt WRITE setConsentPrompt NOTIFY consentPromptChanged)

public:
    enum class Phase { Idle, RequestingAIConsent, RequestingPermission, Recording, Transcribing };
    Q_ENUM(Phase)

    using Failure = Quorvel::DictationRecorder::Failure;
    using Clock = std::function<QDateTime()>;

    //! What the controller records with and how it keeps time; `defaults` gives the program's.
    struct Dependencies {
        std::function<std::unique_ptr<DictationAudioRecorder>()> makeRecorder;
        //! Whether there is a microphone: the desktop's only permission.
        std::function<bool()> hasInput;
        //! Whether the agent agreed to the outside AI service, read before every click.
        std::function<bool()> consentGranted;
        Clock now;
        //! Where recordings are made; created private (0700) on first use.
        QString folder;
        //! The system's sleep announcements; none watches the system's own while recording.
        SystemLifecycle *lifecycle = nullptr;
        std::chrono::milliseconds tickInterval{250};
        std::chrono::milliseconds finishPoll{100};
        int finishChecks = 15;
    };
    [[nodiscard]] static Dependencies defaults();

    //! What the composer gives the controller: where a transcript goes, where a failure is shown,
    //! and where a transcript goes that arrives after the controller is gone (the stored draft).
    struct Hooks {
        std::function<void(const QString &text, std::optional<int> caret)> insert;
        std::function<void(const Failure &failure)> report;
        std::function<std::function<void(const QString &text)>()> makeLateInsert;
    };

    explicit DictationController(QObject *parent = nullptr);
    DictationController(Dependencies dependencies, QObject *parent = nullptr);
    //! Stops and discards a recording still running; an upload goes on and hands its transcript to
    //! `insertLate`.
    ~DictationController() override;

    //! What the next recording is made with; for tests that put in a recorder and a clock of their own.
    void setDependencies(Dependencies dependencies);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    //! The session whose transcription client uploads, and whose consent answers when nobody asks.
    void setSession(AppSession *session);
    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] AIConsentPrompt *consentPrompt() const { return m_consentPrompt; }
    void setConsentPrompt(AIConsentPrompt *prompt);

    [[nodiscard]] const Quorvel::DictationRecorder &recorder() const { return m_recorder; }
    [[nodiscard]] Phase phase() const;
    [[nodiscard]] bool isBusy() const { return m_recorder.isBusy(); }
    [[nodiscard]] double elapsed() const { return m_elapsed; }
    [[nodiscard]] int elapsedSeconds() const { return static_cast<int>(m_elapsed); }
    [[nodiscard]] QString accessibleName() const;
    [[nodiscard]] int caret() const { return m_caret; }
    void setCaret(int caret);
    //! The recording file while the controller owns it.
    [[nodiscard]] const std::optional<QString> &recordingPath() const { return m_filePath; }

    //! The microphone button: a click at the current time.
    Q_INVOKABLE void tap();
    //! The button left the screen: a recording in progress is dropped.
    Q_INVOKABLE void handleDisappear();

    //! Applies an event and performs what follows; for the platform's outcomes and for tests.
    void send(const Quorvel::DictationRecorder::Event::Value &event);

signals:
    void availableChanged();
    void stateChanged();
    void elapsedChanged();
    void accessibleNameChanged();
    void caretChanged();
    void consentPromptChanged();

private slots:
    //! The microphone's "permission": whether an input exists, answered a turn after the click.
    void answerPermission();
    //! No prompt to ask: the consent question ends as refused.
    void refuseConsent();

private:
    void perform(const Quorvel::DictationRecorder::Effects &effects);
    void requestAIConsent();
    void startRecording();
    void stopRecording();
    void discardRecording();
    void transcribe(double duration);
    void tick();
    void installObservers();
    void removeObservers();
    void releaseSession();
    void dropRecorder();
    void setElapsed(double elapsed);
    [[nodiscard]] std::optional<QString> makeFilePath();

    [[nodiscard]] static QCoro::Task<> askConsent(QPointer<DictationController> self, QPointer<AIConsentPrompt> prompt);
    [[nodiscard]] static QCoro::Task<> upload(QPointer<DictationController> self, QString path,
                                              Quorvel::TranscriptionAPI api, double duration,
                                              std::function<void(const QString &)> insertLate,
                                              std::chrono::milliseconds poll, int checks);

    Dependencies m_dependencies;
    Hooks m_hooks;
    QPointer<AppSession> m_session;
    QPointer<AIConsentPrompt> m_consentPrompt;
    Quorvel::DictationRecorder m_recorder;
    double m_elapsed = 0;
    int m_caret = -1;
    std::optional<int> m_insertionOffset;
    //! Let go of with deleteLater: it may be the one whose signal is being handled.
    QPointer<DictationAudioRecorder> m_audioRecorder;
    std::optional<QString> m_filePath;
    bool m_didFinishFile = false;
    QTimer m_ticker;
    QPointer<SystemLifecycle> m_ownLifecycle;
    QList<QMetaObject::Connection> m_observers;
};

} // namespace Kestrio

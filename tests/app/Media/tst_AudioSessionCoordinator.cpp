#include "ScriptedMedia.h"
#include "TestRegistry.h"

#include "Media/AudioSessionCoordinator.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AudioSessionCoordinator;
using Owner = Quorvel::AudioSessionOwner;
using Category = Kestrio::AudioSessionPlatform::Category;
using Mode = Kestrio::AudioSessionPlatform::Mode;
using MediaTest::RecordedAudioSession;

// The one audio session between voice messages, videos and dictation: activated only for its
// holder, deactivated only by a holder that activated it, and dictation shuts voice messages out.
class TstAudioSessionCoordinator : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<RecordedAudioSession::Calls> m_calls;
    std::unique_ptr<AudioSessionCoordinator> m_coordinator;

private slots:
    void init()
    {
        m_calls = std::make_shared<RecordedAudioSession::Calls>();
        m_coordinator = std::make_unique<AudioSessionCoordinator>(std::make_unique<RecordedAudioSession>(m_calls));
    }

    // What dictation, which the voice player must live with, goes through.
    void dictationShutsVoicePlaybackOut()
    {
        QSignalSpy flag(m_coordinator.get(), &AudioSessionCoordinator::blocksVoicePlaybackChanged);
        QCOMPARE(m_coordinator->claim(Owner::voicePlayback), AudioSessionCoordinator::Claim::grant(false));
        QVERIFY(!m_coordinator->activate(Owner::voicePlayback, Category::playback, Mode::spokenAudio));

        QCOMPARE(m_coordinator->claim(Owner::dictation), AudioSessionCoordinator::Claim::grant(true));
        QVERIFY(m_coordinator->blocksVoicePlayback());
        QCOMPARE(flag.count(), 1);
        QVERIFY(!m_coordinator->activate(Owner::dictation, Category::playAndRecord, Mode::defaultMode));
        QCOMPARE(m_coordinator->claim(Owner::voicePlayback), AudioSessionCoordinator::Claim::denied());
        // The pre-empted player's late release touches nothing.
        m_coordinator->release(Owner::voicePlayback);
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::dictation));
        QCOMPARE(m_calls->log, QStringList({u"activate 0 1"_s, u"activate 1 0"_s}));

        m_coordinator->release(Owner::dictation);
        QVERIFY(!m_coordinator->blocksVoicePlayback());
        QCOMPARE(flag.count(), 2);
        QCOMPARE(m_calls->log.last(), u"deactivate"_s);
    }

    void activationOnlyForTheHolder()
    {
        m_coordinator->claim(Owner::dictation);
        const auto refused = m_coordinator->activate(Owner::video, Category::playback, Mode::moviePlayback);
        QVERIFY(refused && refused->notOwner);
        QVERIFY(m_calls->log.isEmpty());

        // Video takes over silently; dictation's later release changes and deactivates nothing.
        QSignalSpy flag(m_coordinator.get(), &AudioSessionCoordinator::blocksVoicePlaybackChanged);
        QCOMPARE(m_coordinator->claim(Owner::video), AudioSessionCoordinator::Claim::grant(false));
        QVERIFY(!m_coordinator->blocksVoicePlayback());
        QCOMPARE(flag.count(), 1);
        m_coordinator->release(Owner::dictation);
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::video));
        QVERIFY(m_calls->log.isEmpty());
        // A release with nothing to change sends no notification.
        m_coordinator->release(Owner::camera);
        QCOMPARE(flag.count(), 1);
    }

    // A refused activation keeps the claim, unactivated: its release deactivates nothing. A
    // refused deactivation is dropped; the session is let go all the same.
    void refusalsOfTheSystem()
    {
        m_calls->refuseActivation = true;
        m_coordinator->claim(Owner::voicePlayback);
        const auto refused = m_coordinator->activate(Owner::voicePlayback, Category::playback, Mode::spokenAudio);
        QVERIFY(refused && !refused->notOwner);
        QVERIFY(!m_coordinator->ownership().ownerActivatedSession());
        m_coordinator->release(Owner::voicePlayback);
        QCOMPARE(m_calls->log, QStringList({u"activate 0 1"_s}));

        m_calls->refuseActivation = false;
        m_calls->refuseDeactivation = true;
        m_coordinator->claim(Owner::video);
        QVERIFY(!m_coordinator->activate(Owner::video, Category::playback, Mode::moviePlayback));
        m_coordinator->release(Owner::video);
        QCOMPARE(m_coordinator->ownership(), Quorvel::AudioSessionOwnership());
        QCOMPARE(m_calls->log.count(u"deactivate"_s), 1);
    }
};

static const Kestrio::Testing::Registration<TstAudioSessionCoordinator> registeredAudioSessionCoordinator{
    "AudioSessionCoordinator"};
#include "tst_AudioSessionCoordinator.moc"

/*
 * Feeds an AudioPlaybackCenter scripted framework reports and checks the phase, progress and
 * failure marks it publishes, along with the exact commands it sends to the player. A new
 * coordinator, recorder, player, prober and center are built before each test, so no state passes
 * from one to the next. Control runs both ways: a test calls the center and reads the player's
 * log, then emits the player's signals and reads the center. Reports about a loaded item carry its
 * tag, which lets the center tell a current report from a late one. Probe answers are settled
 * before their result is read, while playback reports are checked straight after the emit.
 */
#include "ScriptedMedia.h"
#include "TestRegistry.h"

#include "Media/AudioPlaybackCenter.h"
#include "Media/AudioSessionCoordinator.h"
#include "Media/VideoPlayback.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AudioPlaybackCenter;
using Kestrio::AudioSessionCoordinator;
using Kestrio::MediaProber;
using Kestrio::VoicePlayer;
using MediaTest::RecordedAudioSession;
using MediaTest::ScriptedProber;
using MediaTest::ScriptedVoicePlayer;
using Key = Kestrio::AudioPlaybackCenter::Key;
using Phase = Kestrio::AudioPlaybackCenter::Phase;
using Owner = Quorvel::AudioSessionOwner;

namespace {

const QUrl first(u"https://files.example.com/a.ogg"_s);
const QUrl second(u"https://files.example.com/b.mp3"_s);
const Key firstKey{u"m-1"_s, 0};
// Both keys share the message id and differ only in the second part, so a center that compared ids
// alone would take the two for one message.
const Key secondKey{u"m-1"_s, 1};

} // namespace

// The one voice-message player over a player and prober the test scripts: what the framework
// reports becomes the published phase, and it holds the audio session only while it plays.
class TstAudioPlaybackCenter : public QObject {
    Q_OBJECT

private:
    // Shared with the recorder that the coordinator owns, so a test can still read or clear the
    // log after the recorder has been moved away.
    std::shared_ptr<RecordedAudioSession::Calls> m_session;
    std::unique_ptr<AudioSessionCoordinator> m_coordinator;
    // Not owned: the center holds the player and the prober, so both pointers are valid only from
    // init() until cleanup() destroys the center.
    ScriptedVoicePlayer *m_player = nullptr;
    ScriptedProber *m_prober = nullptr;
    // Declared after the coordinator it is built on, so it is also destroyed before it.
    std::unique_ptr<AudioPlaybackCenter> m_center;

    // Brings the center all the way to playing. A toggle alone stops at the loading phase; the
    // player's own report has to move it on.
    void playing(const Key &key, const QUrl &url)
    {
        m_center->toggle(key, url, 1000);
        emit m_player->timeControlChanged(VoicePlayer::TimeControl::playing);
    }

private slots:
    void init()
    {
        m_session = std::make_shared<RecordedAudioSession::Calls>();
        m_coordinator = std::make_unique<AudioSessionCoordinator>(std::make_unique<RecordedAudioSession>(m_session));
        auto player = std::make_unique<ScriptedVoicePlayer>();
        auto prober = std::make_unique<ScriptedProber>();
        // The addresses are taken before the moves below, which leave the local pointers empty.
        m_player = player.get();
        m_prober = prober.get();
        m_center = std::make_unique<AudioPlaybackCenter>(*m_coordinator, std::move(player), std::move(prober));
    }
    // The center goes first, so the next init() can replace the coordinator while no center refers
    // to the old one.
    void cleanup() { m_center.reset(); }

    void playsPausesResumesAndEnds()
    {
        m_center->toggle(firstKey, first, 1000);
        QCOMPARE(m_center->current(), std::optional(firstKey));
        QCOMPARE(m_center->phase(), Phase::loading);
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::voicePlayback));
        QVERIFY(m_coordinator->ownership().ownerActivatedSession());
        // A fresh start pauses the player before it loads the new item, and play comes only after
        // the load.
        QCOMPARE(m_player->log, QStringList({u"pause"_s, u"load "_s + first.toString(), u"play"_s}));

        emit m_player->timeControlChanged(VoicePlayer::TimeControl::playing);
        QCOMPARE(m_center->phase(), Phase::playing);
        // The duration is reported with the tag of the loaded item, the position without one. 1.2
        // s of 3.0 s then reads "0:01 / 0:03".
        emit m_player->durationChanged(m_player->loadedTag, 3.0);
        emit m_player->positionChanged(1.2);
        QCOMPARE(m_center->duration(first), std::optional(3.0));
        QCOMPARE(m_center->progress()->elapsedText(std::nullopt), u"0:01 / 0:03"_s);

        // Pausing keeps the message and its place and gives the session back.
        m_center->toggle(firstKey, first, 1000);
        QCOMPARE(m_center->phase(), Phase::paused);
        QCOMPARE(m_center->current(), std::optional(firstKey));
        QVERIFY(!m_coordinator->ownership().owner());
        QCOMPARE(m_session->log.last(), u"deactivate"_s);
        // Emptied so that the comparison below sees the commands of the resume alone.
        m_player->log.clear();
        m_center->toggle(firstKey, first, 1000);
        QCOMPARE(m_player->log, QStringList({u"play"_s})); // resumed, no new item

        // The end leaves it loaded at the start with its duration: "0:00 / 0:03".
        emit m_player->ended(m_player->loadedTag);
        QCOMPARE(m_center->current(), std::optional(firstKey));
        QCOMPARE(m_center->phase(), Phase::paused);
        QCOMPARE(m_center->progress()->elapsedText(std::nullopt), u"0:00 / 0:03"_s);
        QVERIFY(!m_coordinator->ownership().owner());
    }

    void anotherMessageReplacesTheFirst()
    {
        playing(firstKey, first);
        // Kept before the second toggle, because loading the next item replaces loadedTag.
        const quint64 firstTag = m_player->loadedTag;
        m_center->toggle(secondKey, second, 1000);
        QCOMPARE(m_center->current(), std::optional(secondKey));
        QCOMPARE(m_center->phase(), Phase::loading);
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::voicePlayback));
        // The first message's late reports reach nothing.
        emit m_player->ended(firstTag);
        // Accepted by mistake, this would mark the first address unplayable, and the 9 s below
        // would be taken for the second message's duration.
        emit m_player->failed(firstTag, VoicePlayer::Failure::unsupported);
        emit m_player->durationChanged(firstTag, 9);
        QCOMPARE(m_center->phase(), Phase::loading);
        QVERIFY(!m_center->isUnplayable(first));
        QVERIFY(!m_center->duration(second));
    }

    // While dictation holds the session, nothing starts, resumes or changes.
    void dictationShutsItOut()
    {
        playing(firstKey, first);
        // Pausing gives the session back, so dictation claims a free session here while the voice
        // message stays loaded.
        m_center->pause();
        QVERIFY(m_coordinator->claim(Owner::dictation).granted);
        m_player->log.clear();
        // Watches from here on, so the count covers just the two refused toggles: one would resume
        // the loaded message, the other would replace it.
        QSignalSpy state(m_center.get(), &AudioPlaybackCenter::stateChanged);
        m_center->toggle(firstKey, first, 1000);
        m_center->toggle(secondKey, second, 1000);
        QCOMPARE(m_center->current(), std::optional(firstKey));
        QCOMPARE(m_center->phase(), Phase::paused);
        QCOMPARE(state.count(), 0);
        QVERIFY(m_player->log.isEmpty());
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::dictation));
    }

    void stopUnloadsAndLetsAnotherHolderBe()
    {
        playing(firstKey, first);
        m_center->stop();
        QVERIFY(!m_center->current());
        QCOMPARE(m_center->phase(), Phase::paused);
        // Only the last two commands matter here; the log still begins with those of the start.
        // The player is paused before its item is cleared.
        QCOMPARE(m_player->log.mid(m_player->log.size() - 2), QStringList({u"pause"_s, u"clear"_s}));
        QVERIFY(!m_coordinator->ownership().owner());

        // Stop with nothing loaded leaves video's session alone.
        m_coordinator->claim(Owner::video);
        // Emptied after video's claim, so any entry found below would come from the stop.
        m_session->log.clear();
        m_center->stop();
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::video));
        QVERIFY(m_session->log.isEmpty());
    }

    void failures_data()
    {
        // A failure without a reason counts as unplayable, just like unsupported media. Any other
        // failure may pass, so it must not condemn the address.
        QTest::addColumn<std::optional<VoicePlayer::Failure>>("failure");
        QTest::addColumn<bool>("unplayable");
        QTest::newRow("unsupported media") << std::optional(VoicePlayer::Failure::unsupported) << true;
        QTest::newRow("no error given") << std::optional<VoicePlayer::Failure>() << true;
        QTest::newRow("network") << std::optional(VoicePlayer::Failure::other) << false;
    }
    void failures()
    {
        QFETCH(std::optional<VoicePlayer::Failure>, failure);
        QFETCH(bool, unplayable);
        playing(firstKey, first);
        emit m_player->failed(m_player->loadedTag, failure);
        QVERIFY(!m_center->current());
        QCOMPARE(m_center->isUnplayable(first), unplayable);
        // The two marks exclude each other: an unplayable address leaves failedKey() empty, while
        // a network failure names the message and leaves its address playable.
        QCOMPARE(m_center->failedKey(), unplayable ? std::nullopt : std::optional(firstKey));
        QVERIFY(!m_coordinator->ownership().owner());
        // The next start of any message clears the failure.
        m_center->toggle(secondKey, second, 1000);
        QVERIFY(!m_center->failedKey());
    }

    void seekAndSkipBounds_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<std::optional<double>>("duration");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<double>("amount");
        // The player's seek, empty when nothing is sought.
        QTest::addColumn<QString>("sought");
        const auto known = std::optional(10.0);
        // For a seek the amount is a fraction of the duration, held between 0 and 1: 0.75 of 10 s
        // gives 7.5, 1.5 gives 10 and -0.1 gives 0. Without a duration a fraction has no meaning,
        // so nothing is sent.
        QTest::newRow("seek three quarters") << 0.0 << known << false << 0.75 << u"seek 7.5 exact"_s;
        QTest::newRow("seek past the end") << 0.0 << known << false << 1.5 << u"seek 10 exact"_s;
        QTest::newRow("seek left of the bar") << 5.0 << known << false << -0.1 << u"seek 0 exact"_s;
        QTest::newRow("seek without a duration") << 2.0 << std::optional<double>() << false << 0.5 << QString();
        // For a skip the amount is in seconds, added to the last reported position: 3 - 5 = -2
        // becomes 0, and 8 + 5 = 13 becomes 10. With no duration there is no upper bound and 13
        // stands. Skips are sent without "exact".
        QTest::newRow("skip back past the start") << 3.0 << known << true << -5.0 << u"seek 0"_s;
        QTest::newRow("skip ahead past the end") << 8.0 << known << true << 5.0 << u"seek 10"_s;
        QTest::newRow("skip ahead without a duration") << 8.0 << std::optional<double>() << true << 5.0 << u"seek 13"_s;
    }
    void seekAndSkipBounds()
    {
        QFETCH(double, position);
        QFETCH(std::optional<double>, duration);
        QFETCH(bool, skip);
        QFETCH(double, amount);
        QFETCH(QString, sought);
        playing(firstKey, first);
        // With no duration in the row nothing is reported, so the center has none to clamp
        // against.
        if (duration)
            emit m_player->durationChanged(m_player->loadedTag, *duration);
        emit m_player->positionChanged(position);
        // Drops the pause, load and play of the start, leaving the seek as the only possible
        // entry.
        m_player->log.clear();
        skip ? m_center->skip(amount) : m_center->seek(amount);
        QCOMPARE(m_player->log, sought.isEmpty() ? QStringList() : QStringList({sought}));
    }

    void nothingLoadedNothingSought()
    {
        m_center->seek(0.5);
        m_center->skip(5);
        QVERIFY(m_player->log.isEmpty());
    }

    // An address is probed once: not again while its probe runs, nor once it is known.
    void probesOnce()
    {
        m_center->probe(first, 1000);
        // Asked while the first probe is still unanswered, so this call must not reach the prober.
        m_center->probe(first, 1000);
        QCOMPARE(m_prober->probed.size(), 1);
        emit m_prober->answered({MediaProber::Outcome::Kind::playable, 42.9});
        MediaTest::settle();
        QCOMPARE(m_center->duration(first), std::optional(42.9));
        m_center->probe(first, 1000);
        QCOMPARE(m_prober->probed.size(), 1);

        m_center->probe(second, 1000);
        emit m_prober->answered({MediaProber::Outcome::Kind::unplayable, std::nullopt});
        MediaTest::settle();
        QVERIFY(m_center->isUnplayable(second));
        m_center->probe(second, 1000);
        // Two probes in all, one per address: a verdict of unplayable settles an address just as a
        // duration does.
        QCOMPARE(m_prober->probed.size(), 2);
        // The probe touched neither the player nor the session.
        QVERIFY(m_player->log.isEmpty());
        QVERIFY(m_session->log.isEmpty());
    }

    void probesThatLearnNothing_data()
    {
        QTest::addColumn<MediaProber::Outcome>("outcome");
        QTest::newRow("unreadable this time") << MediaProber::Outcome{MediaProber::Outcome::Kind::unknown, {}};
        QTest::newRow("playable, indefinite")
            << MediaProber::Outcome{MediaProber::Outcome::Kind::playable, std::numeric_limits<double>::infinity()};
        // A playable answer whose duration is infinite or zero gives nothing to show, so neither a
        // duration nor a verdict is kept and the address stays open to another probe.
        QTest::newRow("playable, zero") << MediaProber::Outcome{MediaProber::Outcome::Kind::playable, 0.0};
    }
    void probesThatLearnNothing()
    {
        QFETCH(MediaProber::Outcome, outcome);
        m_center->probe(first, 1000);
        emit m_prober->answered(outcome);
        MediaTest::settle();
        QVERIFY(!m_center->duration(first));
        QVERIFY(!m_center->isUnplayable(first));
        m_center->probe(first, 1000); // tried again
        QCOMPARE(m_prober->probed.size(), 2);
        // Answers the second probe too, so that it does not stay pending when the test ends.
        emit m_prober->answered({});
        MediaTest::settle();
    }

    // A video opened while a voice message plays stops it and holds the session until it closes;
    // it tells its failure once.
    void videoTakesTheSessionFromAVoiceMessage()
    {
        playing(firstKey, first);
        {
            Kestrio::VideoPlayback video(*m_coordinator, m_center.get());
            video.open();
            // The voice message is unloaded, not just paused, so closing the video leaves nothing
            // to resume.
            QVERIFY(!m_center->current());
            QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::video));
            QVERIFY(m_coordinator->ownership().ownerActivatedSession());
            QVERIFY(video.takeFailureAlert());
            QVERIFY(!video.takeFailureAlert());
            // Clears the entries of the handover, so the one deactivation below belongs to
            // close().
            m_session->log.clear();
            video.close();
            QVERIFY(!m_coordinator->ownership().owner());
            QCOMPARE(m_session->log, QStringList({u"deactivate"_s}));
        }
        // A player that goes without closing gives the session back too; dictation's stays.
        {
            Kestrio::VideoPlayback video(*m_coordinator, m_center.get());
            video.open();
        }
        QVERIFY(!m_coordinator->ownership().owner());
        {
            Kestrio::VideoPlayback video(*m_coordinator, m_center.get());
            video.open();
            // Dictation takes the session over while the video is still open. The destructor at
            // the end of this block must then release nothing, as video is no longer the holder.
            QVERIFY(m_coordinator->claim(Owner::dictation).granted);
        }
        QCOMPARE(m_coordinator->ownership().owner(), std::optional(Owner::dictation));
    }

    // A probed message starts with its duration; one never probed shows "--:--" until the player knows.
    void probedDurationShowsFromTheStart()
    {
        m_center->probe(first, 1000);
        emit m_prober->answered({MediaProber::Outcome::Kind::playable, 65.0});
        MediaTest::settle();
        m_center->toggle(firstKey, first, 1000);
        // The player has reported nothing yet, so the 65 s can only come from the probe; they read
        // as 1:05.
        QCOMPARE(m_center->progress()->elapsedText(std::nullopt), u"0:00 / 1:05"_s);
        m_center->toggle(secondKey, second, 1000);
        QCOMPARE(m_center->progress()->elapsedText(std::nullopt), u"0:00 / --:--"_s);
    }
};

// Registers the class under the name given here. The moc file included below holds the meta-object
// code of a Q_OBJECT class defined in a .cpp file, so it has to follow the class.
static const Kestrio::Testing::Registration<TstAudioPlaybackCenter> registeredAudioPlaybackCenter{
    "AudioPlaybackCenter"};
#include "tst_AudioPlaybackCenter.moc"

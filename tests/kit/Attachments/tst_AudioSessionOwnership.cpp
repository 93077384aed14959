/*
 * Tests AudioSessionOwnership, a plain value made of an optional owner and a mark that this owner
 * activated the session. A claim is denied or granted, and a grant also tells whether voice
 * playback has to be stopped; didActivateSession and release take effect only for the present
 * owner. As the value can be copied and compared, the tests check whole states before and after a
 * call.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/AudioSessionOwnership.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Quorvel::AudioSessionOwner;
using Quorvel::AudioSessionOwnership;
using Claim = Quorvel::AudioSessionOwnership::Claim;

namespace {

// Builds a state through the public calls. The claim has to come first, because an activation
// reported by anyone but the holder is ignored; without an owner the activated argument has no
// effect.
AudioSessionOwnership heldBy(std::optional<AudioSessionOwner> owner, bool activated = false)
{
    AudioSessionOwnership ownership;
    if (owner) {
        ownership.claim(*owner);
        if (activated)
            ownership.didActivateSession(*owner);
    }
    return ownership;
}

} // namespace

// Who holds the one audio session: dictation shuts voice messages out, anyone else pre-empts them.
class TstAudioSessionOwnership : public QObject {
    Q_OBJECT

private slots:
    // Every cell of the claim table, from an activated holder so that a kept activation shows.
    void claimTable_data()
    {
        QTest::addColumn<std::optional<AudioSessionOwner>>("current");
        QTest::addColumn<AudioSessionOwner>("requester");
        // T take over, S take over and stop voice playback, K keep, D denied.
        QTest::addColumn<char>("outcome");
        using enum AudioSessionOwner;
        const std::optional<AudioSessionOwner> none;
        // The order here gives the meaning of each letter's position below. In "DKTT", held by
        // dictation, voice playback is denied, dictation keeps the session, and video and camera
        // take it over.
        const std::array<AudioSessionOwner, 4> columns{voicePlayback, dictation, video, camera};
        const std::array<std::pair<std::optional<AudioSessionOwner>, const char *>, 5> rows{{
            {none, "TTTT"},
            {voicePlayback, "KSSS"},
            {dictation, "DKTT"},
            {video, "TTKT"},
            {camera, "TTTK"},
        }};
        for (const auto &[current, cells] : rows) {
            for (size_t column = 0; column < columns.size(); ++column) {
                // Names a row "holder ← requester", as in "none ← camera"; five holders and four
                // requesters make 20 rows.
                const QString name = (current ? Quorvel::AudioSessionOwners::rawValue(*current) : u"none"_s) + u" ← "_s
                    + Quorvel::AudioSessionOwners::rawValue(columns[column]);
                QTest::newRow(qPrintable(name)) << current << columns[column] << cells[column];
            }
        }
    }
    void claimTable()
    {
        QFETCH(std::optional<AudioSessionOwner>, current);
        QFETCH(AudioSessionOwner, requester);
        QFETCH(char, outcome);
        AudioSessionOwnership ownership = heldBy(current, true);
        // Kept to show that a denied or repeated claim changes nothing at all.
        const AudioSessionOwnership before = ownership;
        const Claim claim = ownership.claim(requester);
        switch (outcome) {
        case 'D':
            QCOMPARE(claim, Claim::denied());
            QCOMPARE(ownership, before);
            break;
        case 'K':
            // A holder that claims again keeps its activation mark. Were it cleared, the later
            // release would not ask for a deactivation and the session would stay active.
            QCOMPARE(claim, Claim::grant(false));
            QCOMPARE(ownership, before);
            QVERIFY(ownership.ownerActivatedSession());
            break;
        // T and S differ only in the order to stop voice playback. In both, the new owner starts
        // without the mark, although the former one had activated the session.
        default:
            QCOMPARE(claim, Claim::grant(outcome == 'S'));
            QCOMPARE(ownership.owner(), std::optional(requester));
            QVERIFY(!ownership.ownerActivatedSession());
        }
        // Has to hold after every outcome: when video takes over from dictation, for instance, the
        // block ends at once.
        QCOMPARE(ownership.blocksVoicePlayback(), ownership.owner() == AudioSessionOwner::dictation);
    }

    // Only the holder notes an activation or lets go, and only an activating holder is told to deactivate.
    void activationAndRelease()
    {
        AudioSessionOwnership ownership = heldBy(AudioSessionOwner::video);
        ownership.didActivateSession(AudioSessionOwner::dictation);
        QVERIFY(!ownership.ownerActivatedSession());
        QVERIFY(!ownership.release(AudioSessionOwner::dictation));
        QCOMPARE(ownership.owner(), AudioSessionOwner::video);
        // The result says whether to deactivate, not whether the release worked: here it is false,
        // yet the owner is cleared.
        QVERIFY(!ownership.release(AudioSessionOwner::video)); // never activated
        QCOMPARE(ownership, AudioSessionOwnership());

        ownership = heldBy(AudioSessionOwner::video, true);
        QVERIFY(ownership.release(AudioSessionOwner::video));
        QCOMPARE(ownership, AudioSessionOwnership());
        // A second release finds no owner and so does not ask for another deactivation.
        QVERIFY(!ownership.release(AudioSessionOwner::video));

        // A pre-empted holder's late release leaves the session to the new one.
        ownership = heldBy(AudioSessionOwner::voicePlayback, true);
        // Dictation may take over from voice playback, and the mark set by the former owner goes
        // with it.
        ownership.claim(AudioSessionOwner::dictation);
        QVERIFY(!ownership.release(AudioSessionOwner::voicePlayback));
        QCOMPARE(ownership.owner(), AudioSessionOwner::dictation);
    }

    void rawValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<AudioSessionOwner>>("owner");
        QTest::newRow("voicePlayback") << u"voicePlayback"_s << std::optional(AudioSessionOwner::voicePlayback);
        QTest::newRow("dictation") << u"dictation"_s << std::optional(AudioSessionOwner::dictation);
        QTest::newRow("video") << u"video"_s << std::optional(AudioSessionOwner::video);
        QTest::newRow("camera") << u"camera"_s << std::optional(AudioSessionOwner::camera);
        // The text has to match exactly, letter case included.
        QTest::newRow("other case") << u"Dictation"_s << std::optional<AudioSessionOwner>();
        QTest::newRow("empty") << QString() << std::optional<AudioSessionOwner>();
    }
    void rawValues()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<AudioSessionOwner>, owner);
        QCOMPARE(Quorvel::AudioSessionOwners::fromRawValue(text), owner);
        if (owner)
            QCOMPARE(Quorvel::AudioSessionOwners::rawValue(*owner), text);
    }
};

static const Kestrio::Testing::Registration<TstAudioSessionOwnership> registeredAudioSessionOwnership{
    "AudioSessionOwnership"};
#include "tst_AudioSessionOwnership.moc"

#include "TestRegistry.h"

#include "QuorvelKit/Translation/DictationRecorder.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

using Recorder = DictationRecorder;
using Effect = Recorder::Effect;
using Event = Recorder::Event;
using Failure = Recorder::Failure;

const QDateTime start = QDateTime(QDate(2026, 12, 18), QTime(6, 0), Qt::UTC);

QDateTime after(double seconds)
{
    return start.addMSecs(qRound64(seconds * 1000));
}

Effect::Value report(Failure::Case failure)
{
    return Effect::Report{Failure(std::move(failure))};
}

//! A recorder that records since `start`.
Recorder recording()
{
    Recorder recorder(true);
    (void)recorder.reduce(Event::Tapped{start});
    (void)recorder.reduce(Event::Permission{true, start});
    return recorder;
}

Recorder transcribing()
{
    Recorder recorder = recording();
    (void)recorder.reduce(Event::Tapped{after(5)});
    return recorder;
}

} // namespace

Q_DECLARE_METATYPE(Quorvel::DictationRecorder)
Q_DECLARE_METATYPE(Quorvel::DictationRecorder::Event::Value)
Q_DECLARE_METATYPE(Quorvel::DictationRecorder::State)
Q_DECLARE_METATYPE(Quorvel::DictationRecorder::Effects)

// The rules of one dictation attempt, as a table of state, event, next state and effects.
class TstDictationRecorder : public QObject {
    Q_OBJECT

private slots:
    void transitions_data()
    {
        QTest::addColumn<Recorder>("recorder");
        QTest::addColumn<Event::Value>("event");
        QTest::addColumn<Recorder::State>("state");
        QTest::addColumn<Recorder::Effects>("effects");
        const TranscriptionError busy(TranscriptionError::UpstreamFailed{u"busy"_s, true});

        QTest::newRow("tap without consent asks for it")
            << Recorder(false) << Event::Value(Event::Tapped{start}) << Recorder::State(Recorder::RequestingAIConsent{})
            << Recorder::Effects{Effect::RequestAIConsent{}};
        QTest::newRow("tap with consent asks for the microphone")
            << Recorder(true) << Event::Value(Event::Tapped{start}) << Recorder::State(Recorder::RequestingPermission{})
            << Recorder::Effects{Effect::RequestPermission{}};

        Recorder askingConsent(false);
        (void)askingConsent.reduce(Event::Tapped{start});
        QTest::newRow("consent refused") << askingConsent << Event::Value(Event::AIConsent{false})
                                         << Recorder::State(Recorder::Idle{}) << Recorder::Effects{};
        QTest::newRow("consent given") << askingConsent << Event::Value(Event::AIConsent{true})
                                       << Recorder::State(Recorder::RequestingPermission{})
                                       << Recorder::Effects{Effect::RequestPermission{}};
        QTest::newRow("a tap while consent is asked")
            << askingConsent << Event::Value(Event::Tapped{after(1)})
            << Recorder::State(Recorder::RequestingAIConsent{}) << Recorder::Effects{};

        Recorder askingPermission(true);
        (void)askingPermission.reduce(Event::Tapped{start});
        QTest::newRow("permission refused")
            << askingPermission << Event::Value(Event::Permission{false, after(1)}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{report(Failure::PermissionDenied{})};
        QTest::newRow("permission given starts at the answer")
            << askingPermission << Event::Value(Event::Permission{true, after(2)})
            << Recorder::State(Recorder::Recording{after(2)}) << Recorder::Effects{Effect::StartRecording{}};

        QTest::newRow("stop at 0.59 s is too short")
            << recording() << Event::Value(Event::Tapped{after(0.59)}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::DiscardRecording{}, report(Failure::TooShort{})};
        QTest::newRow("stop at 0.6 s is transcribed")
            << recording() << Event::Value(Event::Tapped{after(0.6)}) << Recorder::State(Recorder::Transcribing{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::Transcribe{0.6}};
        QTest::newRow("a tap before the start is too short")
            << recording() << Event::Value(Event::Tapped{after(-3)}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::DiscardRecording{}, report(Failure::TooShort{})};
        QTest::newRow("an unknown time is too short")
            << recording() << Event::Value(Event::Tapped{QDateTime()}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::DiscardRecording{}, report(Failure::TooShort{})};
        QTest::newRow("a late tap is capped at 120 s")
            << recording() << Event::Value(Event::Tapped{after(130)}) << Recorder::State(Recorder::Transcribing{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::Transcribe{120.0}};
        QTest::newRow("a tick at 119.9 s changes nothing")
            << recording() << Event::Value(Event::Tick{after(119.9)}) << Recorder::State(Recorder::Recording{start})
            << Recorder::Effects{};
        QTest::newRow("a tick at 120 s stops")
            << recording() << Event::Value(Event::Tick{after(120)}) << Recorder::State(Recorder::Transcribing{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::Transcribe{120.0}};
        QTest::newRow("a late tick still sends 120 s")
            << recording() << Event::Value(Event::Tick{after(125.5)}) << Recorder::State(Recorder::Transcribing{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::Transcribe{120.0}};
        QTest::newRow("recorder failure discards and reports")
            << recording() << Event::Value(Event::RecordingFailed{}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{Effect::DiscardRecording{}, report(Failure::RecordingFailed{})};
        QTest::newRow("interruption stops and discards silently")
            << recording() << Event::Value(Event::Interrupted{}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{Effect::StopRecording{}, Effect::DiscardRecording{}};

        QTest::newRow("transcript inserted trimmed")
            << transcribing() << Event::Value(Event::TranscriptionSucceeded{u"  Hello there\n"_s})
            << Recorder::State(Recorder::Idle{}) << Recorder::Effects{Effect::Insert{u"Hello there"_s}};
        QTest::newRow("blank transcript")
            << transcribing() << Event::Value(Event::TranscriptionSucceeded{u" \n\t "_s})
            << Recorder::State(Recorder::Idle{}) << Recorder::Effects{report(Failure::EmptyTranscript{})};
        QTest::newRow("transcription failure")
            << transcribing() << Event::Value(Event::TranscriptionFailed{busy}) << Recorder::State(Recorder::Idle{})
            << Recorder::Effects{report(Failure::TranscriptionFailed{busy})};
        for (const auto &[name, event] : std::initializer_list<std::pair<const char *, Event::Value>>{
                 {"tap", Event::Tapped{after(9)}},
                 {"tick", Event::Tick{after(200)}},
                 {"interruption", Event::Interrupted{}},
                 {"permission", Event::Permission{true, after(9)}}}) {
            QTest::addRow("a %s while transcribing", name)
                << transcribing() << event << Recorder::State(Recorder::Transcribing{}) << Recorder::Effects{};
        }
        QTest::newRow("a transcript while idle")
            << Recorder(true) << Event::Value(Event::TranscriptionSucceeded{u"x"_s})
            << Recorder::State(Recorder::Idle{}) << Recorder::Effects{};
        QTest::newRow("a transcript while recording")
            << recording() << Event::Value(Event::TranscriptionSucceeded{u"x"_s})
            << Recorder::State(Recorder::Recording{start}) << Recorder::Effects{};
        QTest::newRow("a failure while idle") << Recorder(true) << Event::Value(Event::RecordingFailed{})
                                              << Recorder::State(Recorder::Idle{}) << Recorder::Effects{};
    }
    void transitions()
    {
        QFETCH(Recorder, recorder);
        QFETCH(Event::Value, event);
        QFETCH(Recorder::State, state);
        QFETCH(Recorder::Effects, effects);
        const Recorder::Effects performed = recorder.reduce(event);
        QVERIFY(recorder.state() == state);
        QVERIFY(performed == effects);
    }

    void consentIsKeptOnceGivenAndNotOnRefusal()
    {
        Recorder refused(false);
        (void)refused.reduce(Event::Tapped{start});
        (void)refused.reduce(Event::AIConsent{false});
        QVERIFY(!refused.aiConsentGranted());
        Recorder given(false);
        (void)given.reduce(Event::Tapped{start});
        (void)given.reduce(Event::AIConsent{true});
        QVERIFY(given.aiConsentGranted());
    }

    void busyAndElapsedFollowTheState()
    {
        Recorder recorder(true);
        QVERIFY(!recorder.isBusy() && !recorder.isRecording());
        QCOMPARE(recorder.elapsed(after(3)), std::nullopt);
        (void)recorder.reduce(Event::Tapped{start});
        QVERIFY(recorder.isBusy());
        (void)recorder.reduce(Event::Permission{true, start});
        QVERIFY(recorder.isRecording() && !recorder.isBusy());
        QCOMPARE(recorder.elapsed(after(7.9)), std::optional(7.9));
        QCOMPARE(recorder.elapsed(after(-1)), std::optional(0.0));
        QCOMPARE(recorder.elapsed(QDateTime()), std::optional(0.0));
        (void)recorder.reduce(Event::Tapped{after(2)});
        QVERIFY(recorder.isBusy());
    }
};

static const Kestrio::Testing::Registration<TstDictationRecorder> registeredDictationRecorder{"DictationRecorder"};
#include "tst_DictationRecorder.moc"

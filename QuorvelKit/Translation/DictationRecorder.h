#pragma once

#include "QuorvelKit/Networking/CaseValue.h"
#include "QuorvelKit/Translation/TranscriptionError.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace Quorvel {

//! One dictation attempt as a pure state machine: it takes one event at a time (a click, an answer,
//! a tick, a result) and returns what the app must do next, in order. It owns no audio, clock, file
//! or network, so every rule can be tested without a microphone.
class DictationRecorder {
public:
    //! A recording shorter than this (seconds) is discarded as too short.
    static constexpr double minimumDuration = 0.6;
    //! A recording is stopped at this length (seconds), and no transcribed duration is longer.
    static constexpr double maximumDuration = 120.0;

    struct Idle : NoPayload { };
    struct RequestingAIConsent : NoPayload { };
    struct RequestingPermission : NoPayload { };
    struct Recording {
        QDateTime startedAt;
        bool operator==(const Recording &) const = default;
    };
    struct Transcribing : NoPayload { };
    using State = std::variant<Idle, RequestingAIConsent, RequestingPermission, Recording, Transcribing>;

    //! What went wrong in an attempt; the app words it.
    struct FailureCases {
        struct TranscriptionFailed {
            TranscriptionError error;
            bool operator==(const TranscriptionFailed &) const = default;
        };
        struct PermissionDenied : NoPayload { };
        struct TooShort : NoPayload { };
        struct EmptyTranscript : NoPayload { };
        struct RecordingFailed : NoPayload { };
        using Case = std::variant<TranscriptionFailed, PermissionDenied, TooShort, EmptyTranscript, RecordingFailed>;
    };
    class Failure : public FailureCases, public CaseValue<FailureCases::Case> {
    public:
        explicit Failure(Case value) : CaseValue(std::move(value)) { }
    };

    struct Event {
        struct Tapped {
            QDateTime at;
            bool operator==(const Tapped &) const = default;
        };
        struct AIConsent {
            bool granted = false;
            bool operator==(const AIConsent &) const = default;
        };
        //! `at` is when the answer came, which starts the recording.
        struct Permission {
            bool granted = false;
            QDateTime at;
            bool operator==(const Permission &) const = default;
        };
        struct Tick {
            QDateTime now;
            bool operator==(const Tick &) const = default;
        };
        struct TranscriptionSucceeded {
            QString text;
            bool operator==(const TranscriptionSucceeded &) const = default;
        };
        struct TranscriptionFailed {
            TranscriptionError error;
            bool operator==(const TranscriptionFailed &) const = default;
        };
        struct RecordingFailed : NoPayload { };
        //! The input went away, the system went to sleep, or the button left the screen.
        struct Interrupted : NoPayload { };
        using Value = std::variant<Tapped, AIConsent, Permission, Tick, TranscriptionSucceeded, TranscriptionFailed,
                                   RecordingFailed, Interrupted>;
    };

    struct Effect {
        struct RequestAIConsent : NoPayload { };
        struct RequestPermission : NoPayload { };
        struct StartRecording : NoPayload { };
        //! Stop the recorder and keep the file.
        struct StopRecording : NoPayload { };
        //! Stop whatever still runs and delete the file.
        struct DiscardRecording : NoPayload { };
        struct Transcribe {
            double duration = 0;
            bool operator==(const Transcribe &) const = default;
        };
        struct Insert {
            QString text;
            bool operator==(const Insert &) const = default;
        };
        struct Report {
            Failure failure;
            bool operator==(const Report &) const = default;
        };
        using Value = std::variant<RequestAIConsent, RequestPermission, StartRecording, StopRecording, DiscardRecording,
                                   Transcribe, Insert, Report>;
    };
    using Effects = QList<Effect::Value>;

    explicit DictationRecorder(bool aiConsentGranted = false) : m_aiConsentGranted(aiConsentGranted) { }

    bool operator==(const DictationRecorder &) const = default;

    [[nodiscard]] const State &state() const { return m_state; }
    [[nodiscard]] bool aiConsentGranted() const { return m_aiConsentGranted; }
    //! The app copies the consent centre's answer in before every click.
    void setAIConsentGranted(bool granted) { m_aiConsentGranted = granted; }

    //! Applies one event and returns the effects to perform, in order. Events that do not fit the
    //! state change nothing and return none.
    [[nodiscard]] Effects reduce(const Event::Value &event);

    [[nodiscard]] bool isRecording() const { return std::holds_alternative<Recording>(m_state); }
    //! Waiting for consent, permission or the transcript.
    [[nodiscard]] bool isBusy() const;
    //! Seconds recorded by `at` (never below 0); none unless recording.
    [[nodiscard]] std::optional<double> elapsed(const QDateTime &at) const;
    //! Seconds from `from` to `to`; 0 for a negative or unknown difference.
    [[nodiscard]] static double secondsBetween(const QDateTime &from, const QDateTime &to);

private:
    [[nodiscard]] Effects stop(double duration);

    State m_state = Idle{};
    bool m_aiConsentGranted = false;
};

} // namespace Quorvel

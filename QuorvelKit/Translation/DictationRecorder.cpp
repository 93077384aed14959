/*
 * Runs a dictation by looking first at the current state and then at the incoming event, storing
 * the next state and handing back the effects for the caller to perform. A full run goes from idle
 * through consent, skipped when already granted, and permission to recording, then to transcribing
 * and back to idle. Nothing is carried out here, so a run moves on once the caller reports an
 * outcome as another event. An event a state has no branch for returns an empty list and leaves
 * the state as it was.
 */
#include "QuorvelKit/Translation/DictationRecorder.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

namespace {

using Effect = DictationRecorder::Effect;
using Event = DictationRecorder::Event;
using Failure = DictationRecorder::Failure;

// The time between two instants in seconds, NaN when either is unknown.
double rawSeconds(const QDateTime &from, const QDateTime &to)
{
    // NaN stays distinct from zero so the callers can decide: a >= test against it is false, and
    // secondsBetween() turns it into 0.
    if (!from.isValid() || !to.isValid())
        return std::nan("");
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

} // namespace

bool DictationRecorder::isBusy() const
{
    // Recording is left out because a tap still has a meaning there, while these three states
    // ignore it.
    return std::holds_alternative<RequestingAIConsent>(m_state) || std::holds_alternative<RequestingPermission>(m_state)
        || std::holds_alternative<Transcribing>(m_state);
}

double DictationRecorder::secondsBetween(const QDateTime &from, const QDateTime &to)
{
    const double seconds = rawSeconds(from, to);
    // A clock set back by 2 seconds gives -2, which becomes 0.
    return std::isnan(seconds) || seconds < 0 ? 0.0 : seconds;
}

std::optional<double> DictationRecorder::elapsed(const QDateTime &at) const
{
    const auto *recording = std::get_if<Recording>(&m_state);
    if (!recording)
        return std::nullopt;
    return secondsBetween(recording->startedAt, at);
}

DictationRecorder::Effects DictationRecorder::stop(double duration)
{
    // NaN fails this comparison too, and so counts as too short.
    if (duration >= minimumDuration) {
        m_state = Transcribing{};
        // Both ends of the range matter: exactly 0.6 is long enough, and a tap 130 seconds in,
        // with no tick since the limit, is passed on as 120.
        return {Effect::StopRecording{}, Effect::Transcribe{std::min(duration, maximumDuration)}};
    }
    m_state = Idle{};
    return {Effect::StopRecording{}, Effect::DiscardRecording{}, Effect::Report{Failure(Failure::TooShort{})}};
}

DictationRecorder::Effects DictationRecorder::reduce(const Event::Value &event)
{
    return std::visit(
        Overloaded{
            [&](const Idle &) -> Effects {
                if (!std::holds_alternative<Event::Tapped>(event))
                    return {};
                if (!m_aiConsentGranted) {
                    m_state = RequestingAIConsent{};
                    return {Effect::RequestAIConsent{}};
                }
                m_state = RequestingPermission{};
                return {Effect::RequestPermission{}};
            },
            [&](const RequestingAIConsent &) -> Effects {
                const auto *answer = std::get_if<Event::AIConsent>(&event);
                if (!answer)
                    return {};
                if (!answer->granted) {
                    // Refused consent ends quietly, whereas a refused permission is reported.
                    m_state = Idle{};
                    return {};
                }
                m_aiConsentGranted = true;
                m_state = RequestingPermission{};
                return {Effect::RequestPermission{}};
            },
            [&](const RequestingPermission &) -> Effects {
                const auto *answer = std::get_if<Event::Permission>(&event);
                if (!answer)
                    return {};
                if (!answer->granted) {
                    m_state = Idle{};
                    return {Effect::Report{Failure(Failure::PermissionDenied{})}};
                }
                m_state = Recording{answer->at};
                return {Effect::StartRecording{}};
            },
            [&](const Recording &recording) -> Effects {
                // The length is worked out before stop() replaces m_state, since that assignment
                // destroys the object `recording` refers to.
                if (const auto *tap = std::get_if<Event::Tapped>(&event))
                    return stop(rawSeconds(recording.startedAt, tap->at));
                if (const auto *tick = std::get_if<Event::Tick>(&event)) {
                    // A tick at 120.4 seconds stops with 120, not the measured value; an unknown
                    // time compares false and the recording goes on.
                    if (rawSeconds(recording.startedAt, tick->now) >= maximumDuration)
                        return stop(maximumDuration);
                    return {};
                }
                if (std::holds_alternative<Event::RecordingFailed>(event)) {
                    m_state = Idle{};
                    return {Effect::DiscardRecording{}, Effect::Report{Failure(Failure::RecordingFailed{})}};
                }
                if (std::holds_alternative<Event::Interrupted>(event)) {
                    m_state = Idle{};
                    return {Effect::StopRecording{}, Effect::DiscardRecording{}};
                }
                return {};
            },
            [&](const Transcribing &) -> Effects {
                if (const auto *success = std::get_if<Event::TranscriptionSucceeded>(&event)) {
                    m_state = Idle{};
                    const QString text = success->text.trimmed();
                    if (text.isEmpty())
                        return {Effect::Report{Failure(Failure::EmptyTranscript{})}};
                    return {Effect::Insert{text}};
                }
                if (const auto *failure = std::get_if<Event::TranscriptionFailed>(&event)) {
                    m_state = Idle{};
                    return {Effect::Report{Failure(Failure::TranscriptionFailed{failure->error})}};
                }
                // Taps, ticks and interruptions end up here, so the wait lasts until a result
                // arrives.
                return {};
            },
        },
        m_state);
}

} // namespace Quorvel

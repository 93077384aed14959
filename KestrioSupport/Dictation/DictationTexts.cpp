#include "Dictation/DictationTexts.h"

#include "QuorvelKit/Networking/CaseValue.h"

#include "Session/UserFacingMessage.h"

using namespace Qt::Literals::StringLiterals;

namespace Kestrio::DictationTexts {

namespace {

using Failure = Quorvel::DictationRecorder::Failure;
using Errors = Quorvel::TranscriptionError;

QString unavailableText()
{
    //: Dictation unavailable for another reason
    //% "Voice dictation isn’t available here."
    return qtTrId("dictation.error.unavailable");
}

} // namespace

QString transcriptionMessage(const Quorvel::TranscriptionError &error)
{
    return std::visit(Quorvel::Overloaded{
                          [](const Errors::Unavailable &unavailable) -> QString {
                              if (!unavailable.reason)
                                  return unavailableText();
                              if (unavailable.reason->toLower().replace(u'_', u'-') == u"tenant-disabled") {
                                  //: Dictation disabled by the workspace
                                  //% "Voice dictation is turned off for this workspace. Ask your workspace admin."
                                  return qtTrId("neutral.dictationTurnedOff");
                              }
                              return featureGateMessage(unavailable.reason).value_or(unavailableText());
                          },
                          [](const Errors::RateLimited &limited) -> QString {
                              if (const std::optional<qint64> seconds = wholeSecondsToWait(limited.retryAfter)) {
                                  //: %1 = seconds to wait
                                  //% "Too many dictation requests. Try again in %1 seconds."
                                  return qtTrId("dictation.error.rateLimitedSeconds").arg(*seconds);
                              }
                              //: Dictation rate limited
                              //% "Too many dictation requests. Please wait a moment and try again."
                              return qtTrId("dictation.error.rateLimited");
                          },
                          [](const Errors::UpstreamFailed &upstream) -> QString {
                              if (containsBillingWording(upstream.message))
                                  return featureNotEnabledText();
                              if (upstream.retryable) {
                                  //: Transcription service error. %1 = server message
                                  //% "Transcription failed: %1 Please try again."
                                  return qtTrId("dictation.error.upstreamRetryable").arg(upstream.message);
                              }
                              //: Transcription service error. %1 = server message
                              //% "Transcription failed: %1"
                              return qtTrId("dictation.error.upstream").arg(upstream.message);
                          },
                          [](const Errors::Other &other) -> QString { return userFacingMessage(other.error); },
                          [](const Errors::UnsupportedAudio &) -> QString {
                              //: Server rejected the audio format
                              //% "The server didn’t accept this recording format. "
                              //% "Please report this to your technical team."
                              return qtTrId("dictation.error.unsupportedAudio");
                          },
                          [](const Errors::TooLong &) -> QString {
                              //: Dictation recording too long
                              //% "That recording is too long to transcribe. Keep it under two minutes."
                              return qtTrId("dictation.error.tooLong");
                          },
                      },
                      error.value());
}

QString failureMessage(const Failure &failure)
{
    return std::visit(
        Quorvel::Overloaded{
            [](const Failure::TranscriptionFailed &failed) -> QString { return transcriptionMessage(failed.error); },
            [](const Failure::PermissionDenied &) -> QString {
                //: No microphone to record from: none is connected, or the desktop's sound settings turned the input
                //: off
                //% "No microphone is available. Connect one, or turn on an input in your desktop’s sound settings."
                return qtTrId("mac.dictation.permissionDenied");
            },
            [](const Failure::TooShort &) -> QString {
                //: Dictation recording too short
                //% "That recording was too short. Click the microphone, speak, then click the square to stop."
                return qtTrId("dictation.error.tooShort");
            },
            [](const Failure::EmptyTranscript &) -> QString {
                //: Dictation returned an empty transcript
                //% "No speech was recognized. Try again a little closer to the microphone."
                return qtTrId("dictation.error.noSpeech");
            },
            [](const Failure::RecordingFailed &) -> QString {
                //: Audio recorder failed to start
                //% "Couldn’t start recording. Check that no other app is using the microphone, then try again."
                return qtTrId("dictation.error.recordingFailed");
            },
        },
        failure.value());
}

QString joinDictatedText(const QString &before, const QString &transcript, const QString &after)
{
    QString joined = before;
    if (!before.isEmpty() && !before.back().isSpace())
        joined += u' ';
    joined += transcript;
    if (!after.isEmpty() && !after.front().isSpace())
        joined += u' ';
    joined += after;
    return joined;
}

} // namespace Kestrio::DictationTexts

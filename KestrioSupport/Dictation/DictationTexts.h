#pragma once

#include "QuorvelKit/Translation/DictationRecorder.h"
#include "QuorvelKit/Translation/TranscriptionError.h"

#include <QString>

//! The dictation's user texts and the rule that joins a transcript into a draft.
namespace Kestrio::DictationTexts {

//! What the agent reads for a failed attempt.
[[nodiscard]] QString failureMessage(const Quorvel::DictationRecorder::Failure &failure);
//! What the agent reads for a failed transcription.
[[nodiscard]] QString transcriptionMessage(const Quorvel::TranscriptionError &error);
//! The draft with the transcript between the two halves, a space on either side where the
//! neighbouring text does not already end or start with white space.
[[nodiscard]] QString joinDictatedText(const QString &before, const QString &transcript, const QString &after);

} // namespace Kestrio::DictationTexts

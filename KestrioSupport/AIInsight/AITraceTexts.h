#pragma once

#include "QuorvelKit/Models/AIReplyTrace.h"

#include <QString>

namespace Kestrio {

//! The words of the AI trace sheet: each value of a trace as one short text in the program's
//! language, looked up at each call. Parts of one value are joined with " · ".
namespace AITraceTexts {

using Trace = Quorvel::AIReplyTrace;

[[nodiscard]] QString omittedLabel(qint64 count);
[[nodiscard]] QString knowledgeModeLabel(Trace::KnowledgeMode mode);
[[nodiscard]] QString passagesLabel(qint64 count);
[[nodiscard]] QString retrievalLabel(const Trace::RetrievalOutcome &outcome);
[[nodiscard]] QString modelSourceLabel(Trace::ModelSource source);
[[nodiscard]] QString modelLabel(const QString &name, Trace::ModelSource source);
[[nodiscard]] QString qualityLabel(qint64 retries, bool fallbackUsed);
[[nodiscard]] QString refusalLabel(const Trace::Refusal &refusal);
[[nodiscard]] QString handoffLabel(const Trace::Handoff &handoff);
[[nodiscard]] QString stepLabel(Trace::Step step);
//! The steps in order, joined with " → ".
[[nodiscard]] QString stepsLabel(const QList<Trace::Step> &steps);
//! Milliseconds in the program's locale, digits grouped ("1,250 ms").
[[nodiscard]] QString durationLabel(qint64 milliseconds);
[[nodiscard]] QString tokensLabel(qint64 input, qint64 output);
[[nodiscard]] QString visionLabel(const Trace::Vision &vision);

} // namespace AITraceTexts

} // namespace Kestrio

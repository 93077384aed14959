#pragma once

#include "AIInsight/AITraceRow.h"
#include "QuorvelKit/Models/AIReplyTrace.h"

#include <QList>
#include <QString>

#include <optional>

namespace Kestrio {

//! The body of the AI trace sheet for a known trace, as the lines it shows in order: the reply's
//! snippet, the overview, the steps, the knowledge cited, the tool calls and the details, each
//! section present only when it has something to say. Texts are looked up when the lines are made.
namespace AITraceDetail {

//! `snippet` is the reply's own text already trimmed; none when it has none.
[[nodiscard]] QList<AITraceRow> rows(const Quorvel::AIReplyTrace &trace, const std::optional<QString> &snippet);
[[nodiscard]] AITraceRowKind::Tone tone(Quorvel::AIReplyTrace::Tone tone);

} // namespace AITraceDetail

} // namespace Kestrio

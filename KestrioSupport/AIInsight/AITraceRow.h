#pragma once

#include "AIInsight/AITraceRowKind.h"

#include <QString>

namespace Kestrio {

//! One line of the AI trace sheet. Which fields matter depends on `kind`: a header
//! or footer, the snippet, a note, the steps and a citation's title use `value`; a field also its
//! `label`, tone and layout; a citation its `score` text in `label`; a tool call its name in
//! `label`, `ok`, and the duration line in `value`.
struct AITraceRow {
    AITraceRowKind::Kind kind = AITraceRowKind::Note;
    QString label{};
    QString value{};
    AITraceRowKind::Tone tone = AITraceRowKind::Neutral;
    bool stacked = false;
    bool monospaced = false;
    bool ok = false;

    bool operator==(const AITraceRow &) const = default;
};

} // namespace Kestrio

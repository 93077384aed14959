#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! What one line of the AI trace sheet is, which picks the component that draws it; and the colour
//! class of a value.
namespace AITraceRowKind {
Q_NAMESPACE
QML_ELEMENT

enum Kind { SectionHeader, Snippet, Field, Note, Steps, Citation, Tool, SectionFooter };
Q_ENUM_NS(Kind)

enum Tone { Neutral, Good, Attention, Danger };
Q_ENUM_NS(Tone)

} // namespace AITraceRowKind

} // namespace Kestrio

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! Which row a message takes in the list. The list picks each row's delegate by it, so a row draws
//! one form only.
namespace MessageRowKind {
Q_NAMESPACE
QML_ELEMENT

enum Kind {
    Visitor,
    Agent,
    Ai,
    //! An internal note, whoever wrote it.
    Note,
    //! A system event, drawn as a centred line instead of a bubble.
    SystemLine,
    //! A bubble from a sender the app has no row of its own for: an unknown sender, or a text the
    //! system sent that is no event.
    Unknown,
};
Q_ENUM_NS(Kind)

} // namespace MessageRowKind

} // namespace Kestrio

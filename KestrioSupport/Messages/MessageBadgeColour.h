#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! The colour group of an origin badge: the AI's own replies in purple, canned replies in orange,
//! people, the system and unknown senders in grey.
namespace MessageBadgeColour {
Q_NAMESPACE
QML_ELEMENT

enum Group { Ai, AutoReply, Neutral };
Q_ENUM_NS(Group)

} // namespace MessageBadgeColour

} // namespace Kestrio

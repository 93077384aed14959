#pragma once

#include "QuorvelKit/Realtime/RealtimeEvent.h"

#include <QByteArray>
#include <QString>

//! Reads the server's realtime frames: one JSON object per text frame, {"type": …, "data": {…}}.
//! Never fails: what it cannot make sense of becomes an unknown event.
namespace Quorvel::RealtimeEventDecoder {

//! The event of one frame's UTF-8 bytes.
[[nodiscard]] RealtimeEvent decode(const QByteArray &frame);
//! The event of one frame's text.
[[nodiscard]] RealtimeEvent decode(const QString &frame);

} // namespace Quorvel::RealtimeEventDecoder

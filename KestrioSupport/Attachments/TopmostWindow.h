#pragma once

#include <QUrl>
#include <QVariantMap>

class QObject;
class QQuickWindow;

namespace Kestrio {

//! Where the app shows a window-level prompt of its own making (such as the question before an
//! external file opens in the browser): the window the agent works in, whose overlay holds such a
//! prompt above every popup already open there. Main thread only; reads the windows at the moment
//! of the call.
namespace TopmostWindow {

//! The focused window when it is a visible Qt Quick window, else the first visible Qt Quick
//! window, else none.
[[nodiscard]] QQuickWindow *find();

//! Makes the prompt (a popup of the QML file `component`, with `properties`) over the topmost
//! window and opens it; the prompt owns itself from then on and goes once it has closed. None, with
//! nothing shown, without a window or when the prompt cannot be made.
QObject *openPrompt(const QUrl &component, const QVariantMap &properties);

} // namespace TopmostWindow

} // namespace Kestrio

#pragma once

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

} // namespace TopmostWindow

} // namespace Kestrio

#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>

namespace Quorvel {

//! Starts a coroutine on the next turn of the event loop (not synchronously, as calling it would)
//! and lets it run on its own. What it throws is logged, never passed on; a cancellation is not
//! even logged. Nothing starts if `context` (never null) is destroyed before that turn; the
//! coroutine itself must check its objects (QPointer) after each co_await. `start` calls the
//! coroutine function; it may capture, because it is not itself a coroutine:
//!
//!     detach(this, [this, id] { return refresh(id); });
void detach(QObject *context, std::function<QCoro::Task<>()> start);
//! As `detach`, but started at once: the coroutine runs up to its first suspension before this
//! returns. For work whose first step must not wait for what the event loop has queued (a frame
//! to draw, say); what it throws, then or later, is logged the same way.
void detachNow(QObject *context, std::function<QCoro::Task<>()> start);

} // namespace Quorvel

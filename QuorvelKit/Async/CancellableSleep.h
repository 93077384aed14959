#pragma once

#include <QCoroTask>

#include <chrono>
#include <stop_token>

namespace Quorvel {

//! Waits for `duration` on the event loop, or until `stop` is requested, which ends the wait at
//! once (also when requested from another thread) with CancellationError.
[[nodiscard]] QCoro::Task<> sleepFor(std::chrono::milliseconds duration, std::stop_token stop);

} // namespace Quorvel

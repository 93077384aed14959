#pragma once

#include <QCoroTask>

#include <stop_token>

namespace Quorvel {

//! The realtime client's clock: every wait (back-off, pings, the silence watchdog) goes through
//! it, so tests can run the client on a clock of their own.
class RealtimeSleeper {
public:
    virtual ~RealtimeSleeper() = default;

    //! Waits the given seconds (negative counts as none). A stop request ends the wait at once
    //! with CancellationError.
    [[nodiscard]] virtual QCoro::Task<> sleep(double seconds, std::stop_token stop) = 0;
};

} // namespace Quorvel

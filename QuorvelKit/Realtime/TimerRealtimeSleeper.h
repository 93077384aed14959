#pragma once

#include "QuorvelKit/Realtime/RealtimeSleeper.h"

namespace Quorvel {

//! The realtime client's clock on the event loop's timers.
class TimerRealtimeSleeper final : public RealtimeSleeper {
public:
    [[nodiscard]] QCoro::Task<> sleep(double seconds, std::stop_token stop) override;
};

} // namespace Quorvel

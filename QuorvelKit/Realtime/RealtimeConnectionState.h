#pragma once

namespace Quorvel {

//! Where the realtime connection stands; `attempt` is set only while reconnecting.
struct RealtimeConnectionState {
    enum class Kind { idle, connecting, connected, reconnecting };

    Kind kind = Kind::idle;
    //! The attempt the back-off delay was computed for; at least 1 while reconnecting, else 0.
    int attempt = 0;

    bool operator==(const RealtimeConnectionState &) const = default;

    [[nodiscard]] static RealtimeConnectionState idle() { return {Kind::idle, 0}; }
    [[nodiscard]] static RealtimeConnectionState connecting() { return {Kind::connecting, 0}; }
    [[nodiscard]] static RealtimeConnectionState connected() { return {Kind::connected, 0}; }
    [[nodiscard]] static RealtimeConnectionState reconnecting(int attempt) { return {Kind::reconnecting, attempt}; }
};

} // namespace Quorvel

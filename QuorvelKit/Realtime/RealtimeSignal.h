#pragma once

#include "QuorvelKit/Realtime/RealtimeConnectionState.h"
#include "QuorvelKit/Realtime/RealtimeEvent.h"

#include <variant>

namespace Quorvel {

//! What the realtime client tells the app: a state it entered, a connection made, an event the
//! subscription lets through, or that the server refused the account's credentials.
struct RealtimeSignal {
    struct State {
        RealtimeConnectionState state;
        bool operator==(const State &) const = default;
    };
    //! Once per connection, right after State(connected).
    struct Connected {
        //! This client had been connected before: the app catches up on what it may have missed.
        bool resumedAfterDrop = false;
        bool operator==(const Connected &) const = default;
    };
    struct Event {
        RealtimeEvent event;
        bool operator==(const Event &) const = default;
    };
    //! The run has ended; the owner must stop the client before starting it again.
    struct AuthenticationLost {
        bool operator==(const AuthenticationLost &) const = default;
    };
    using Case = std::variant<State, Connected, Event, AuthenticationLost>;

    Case value;

    bool operator==(const RealtimeSignal &) const = default;

    template<typename T>
    [[nodiscard]] const T *as() const noexcept
    {
        return std::get_if<T>(&value);
    }
};

} // namespace Quorvel

#pragma once

#include <exception>

namespace Quorvel {

//! Thrown by the kit's own waits (sleeps, locks, shared tasks) when their stop token was asked to
//! stop, or when the work they waited for was abandoned. Never shown to the agent.
class CancellationError final : public std::exception {
public:
    [[nodiscard]] const char *what() const noexcept override { return "cancelled"; }
};

} // namespace Quorvel

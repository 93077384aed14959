#pragma once

#include <concepts>
#include <exception>
#include <optional>

namespace Quorvel {

//! The failure held by `error` when it is an E (or derives from E), as a copy; none for a null
//! pointer or any other failure. A copy rather than a pointer because rethrowing may throw a copy
//! that dies with the catch, so nothing inside the exception object can be lent out. The copy is of
//! E itself: ask for the most derived type whose parts matter (the kit's error types are final).
template<std::copy_constructible E>
[[nodiscard]] std::optional<E> errorAs(const std::exception_ptr &error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const E &matching) {
        return matching;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace Quorvel

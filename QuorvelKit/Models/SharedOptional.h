#pragma once

#include "QuorvelKit/Models/SharedValue.h"

#include <optional>
#include <utility>

namespace Quorvel {

//! An optional value kept on the heap and shared by every copy: for a large member that most values
//! lack and none changes once read, so that a copy of its holder pays one pointer instead of the
//! member. Compares by value, as std::optional.
template<typename T>
class SharedOptional {
public:
    SharedOptional() = default;
    SharedOptional(std::nullopt_t) { } // NOLINT(google-explicit-constructor): as std::optional
    SharedOptional(std::optional<T> value) // NOLINT(google-explicit-constructor): as std::optional
    {
        if (value)
            m_value.emplace(std::move(*value));
    }

    [[nodiscard]] bool has_value() const noexcept { return m_value.has_value(); }
    explicit operator bool() const noexcept { return has_value(); }
    [[nodiscard]] const T &operator*() const noexcept { return **m_value; }
    [[nodiscard]] const T *operator->() const noexcept { return m_value->operator->(); }
    [[nodiscard]] std::optional<T> toOptional() const { return m_value ? std::optional<T>(**m_value) : std::nullopt; }

    bool operator==(const SharedOptional &) const = default;

private:
    std::optional<SharedValue<T>> m_value;
};

} // namespace Quorvel

#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Quorvel {

//! An optional value kept on the heap and shared by every copy: for a large member that most values
//! lack and none changes once read, so that a copy of its holder (an inbox row, copied whole when
//! the list changes) pays one pointer instead of the member. Compares by value, as std::optional.
template<typename T>
class SharedOptional {
public:
    SharedOptional() = default;
    SharedOptional(std::nullopt_t) { } // NOLINT(google-explicit-constructor): as std::optional
    SharedOptional(std::optional<T> value) // NOLINT(google-explicit-constructor): as std::optional
        : m_value(value ? std::make_shared<const T>(std::move(*value)) : nullptr)
    {
    }

    [[nodiscard]] bool has_value() const noexcept { return m_value != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }
    [[nodiscard]] const T &operator*() const noexcept { return *m_value; }
    [[nodiscard]] const T *operator->() const noexcept { return m_value.get(); }
    [[nodiscard]] std::optional<T> toOptional() const { return m_value ? std::optional<T>(*m_value) : std::nullopt; }

    friend bool operator==(const SharedOptional &left, const SharedOptional &right)
    {
        return left.m_value == right.m_value || (left && right && *left == *right);
    }

private:
    std::shared_ptr<const T> m_value;
};

} // namespace Quorvel

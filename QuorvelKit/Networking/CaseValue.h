#pragma once

#include <variant>

namespace Quorvel {

//! The base of error cases that carry nothing: any two values of one such case are equal.
struct NoPayload {
    bool operator==(const NoPayload &) const = default;
};

//! One visitor of a case variant made of a lambda per case: `std::visit(Overloaded{...}, value)`.
template<typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template<typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

//! The one case an error enumeration holds: a std::variant of its case structs, each with its
//! payload. Errors derive from it and compare by case and payload.
template<typename Case>
class CaseValue {
public:
    [[nodiscard]] const Case &value() const noexcept { return m_value; }
    template<typename T>
    [[nodiscard]] bool is() const noexcept
    {
        return std::holds_alternative<T>(m_value);
    }
    template<typename T>
    [[nodiscard]] const T *as() const noexcept
    {
        return std::get_if<T>(&m_value);
    }

    [[nodiscard]] bool operator==(const CaseValue &) const = default;

protected:
    explicit CaseValue(Case value) : m_value(std::move(value)) { }

private:
    Case m_value;
};

} // namespace Quorvel

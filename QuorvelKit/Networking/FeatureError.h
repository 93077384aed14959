#pragma once

#include "Networking/WrapsQuorvelError.h"

#include <QByteArray>

#include <string_view>
#include <variant>

namespace Quorvel {

//! A feature error: one of the cases that `Cases` declares, compared by case and payload.
//! `Cases` provides the case types, `Case` (their variant, in declaration order, with
//! WrapsQuorvelError::Other among them), `typeName` and `caseNames` (for logs). Cases are
//! reached through the error type, e.g. `RatingCardError(RatingCardError::AlreadyRated{})`.
template<typename Cases>
class FeatureError final : public WrapsQuorvelError, public Cases {
public:
    using Case = typename Cases::Case;

    explicit FeatureError(Case value) : m_value(std::move(value)), m_what(describe(m_value)) { }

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

    [[nodiscard]] std::optional<QuorvelError> wrappedError() const override
    {
        if (const auto *other = as<Other>())
            return other->error;
        return std::nullopt;
    }

    [[nodiscard]] bool operator==(const FeatureError &other) const { return m_value == other.m_value; }

    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    static QByteArray describe(const Case &value)
    {
        static_assert(Cases::caseNames.size() == std::variant_size_v<Case>);
        const auto bytes
            = [](std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); };
        QByteArray text = bytes(Cases::typeName) + '.' + bytes(Cases::caseNames[value.index()]);
        if (const auto *other = std::get_if<Other>(&value))
            text += QByteArray("(") + other->error.what() + ')';
        return text;
    }

    Case m_value;
    QByteArray m_what;
};

} // namespace Quorvel

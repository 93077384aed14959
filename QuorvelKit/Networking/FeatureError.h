#pragma once

#include "QuorvelKit/Networking/WrapsQuorvelError.h"

#include <QByteArray>

#include <string_view>
#include <variant>

namespace Quorvel {

//! A feature error: one of the cases that `Cases` declares, compared by case and payload.
//! `Cases` provides the case types, `Case` (their variant, in declaration order, with
//! WrapsQuorvelError::Other among them), `typeName` and `caseNames` (for logs). Cases are
//! reached through the error type, e.g. `RatingCardError(RatingCardError::AlreadyRated{})`.
template<typename Cases>
class FeatureError final : public WrapsQuorvelError, public Cases, public CaseValue<typename Cases::Case> {
public:
    using Case = typename Cases::Case;

    explicit FeatureError(Case value) : CaseValue<Case>(std::move(value)), m_what(describe(this->value())) { }

    [[nodiscard]] std::optional<QuorvelError> wrappedError() const override
    {
        if (const auto *other = this->template as<Other>())
            return other->error;
        return std::nullopt;
    }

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

    QByteArray m_what;
};

} // namespace Quorvel

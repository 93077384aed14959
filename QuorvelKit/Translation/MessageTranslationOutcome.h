#pragma once

#include <QString>

#include <variant>

namespace Quorvel {

//! What translating a message gave: its translation, or the finding that it is already in the
//! target language.
class MessageTranslationOutcome {
public:
    //! The translation as the server wrote it (not trimmed), and whether it came from the server's
    //! own cache.
    struct Translated {
        QString text;
        bool cached = false;
        bool operator==(const Translated &) const = default;
    };
    struct SameLanguage {
        bool operator==(const SameLanguage &) const = default;
    };
    using Case = std::variant<Translated, SameLanguage>;

    explicit MessageTranslationOutcome(Case value) : m_value(std::move(value)) { }

    [[nodiscard]] const Case &value() const { return m_value; }
    //! The translation; none for the same language.
    [[nodiscard]] const Translated *translated() const { return std::get_if<Translated>(&m_value); }
    [[nodiscard]] bool isSameLanguage() const { return std::holds_alternative<SameLanguage>(m_value); }

    bool operator==(const MessageTranslationOutcome &) const = default;

private:
    Case m_value;
};

} // namespace Quorvel

#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The translation state of one message under its bubble, and what each state shows: the small
//! toggle under the message and what clicking it does, the box with the translation or a note, and
//! the context-menu entry. A message without a state has never been translated (or was forgotten).
class MessageTranslationViewState {
public:
    enum class Kind {
        shown, //!< the translation is shown
        collapsed, //!< the translation is kept but hidden
        note, //!< a note instead of a translation (already in the language, or a failure retrying will not cure)
        failed, //!< a failure that a second try may cure
        loading, //!< the request runs
    };
    enum class Toggle { translating, hide, show, retry };
    enum class ToggleAction { none, collapse, expand, dismiss, retry };
    enum class MenuItem { translate, hide, show, translating };
    struct Panel {
        enum class Kind { translation, note };
        Kind kind = Kind::translation;
        QString text;
        bool operator==(const Panel &) const = default;
    };

    [[nodiscard]] static MessageTranslationViewState shown(QString text) { return {Kind::shown, std::move(text)}; }
    [[nodiscard]] static MessageTranslationViewState collapsed(QString text)
    {
        return {Kind::collapsed, std::move(text)};
    }
    [[nodiscard]] static MessageTranslationViewState note(QString text) { return {Kind::note, std::move(text)}; }
    [[nodiscard]] static MessageTranslationViewState failed(QString text) { return {Kind::failed, std::move(text)}; }
    [[nodiscard]] static MessageTranslationViewState loading() { return {Kind::loading, {}}; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    //! The translation, the note or the failure's text; empty while loading.
    [[nodiscard]] const QString &text() const { return m_text; }

    [[nodiscard]] Toggle toggle() const;
    [[nodiscard]] ToggleAction toggleAction() const;
    //! The box under the message; none while collapsed or loading.
    [[nodiscard]] std::optional<Panel> panel() const;
    //! The context-menu entry of a message with this state, or with none.
    [[nodiscard]] static MenuItem menuItem(const std::optional<MessageTranslationViewState> &state);

    bool operator==(const MessageTranslationViewState &) const = default;

private:
    MessageTranslationViewState(Kind kind, QString text) : m_kind(kind), m_text(std::move(text)) { }

    Kind m_kind;
    QString m_text;
};

} // namespace Quorvel

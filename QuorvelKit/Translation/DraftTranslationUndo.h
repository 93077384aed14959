#pragma once

#include <QString>

#include <optional>

namespace Quorvel {

//! The one-step undo of a draft translation: the draft from before the first translation of a
//! chain, the text the last one put in, and its language.
struct DraftTranslationUndo {
    std::optional<QString> original;
    std::optional<QString> lastTranslation;
    std::optional<QString> targetLocale;

    bool operator==(const DraftTranslationUndo &) const = default;

    [[nodiscard]] bool canUndo() const { return original.has_value(); }
    //! A translation went into the composer. Translating the last translation again, unedited,
    //! keeps the chain's first original; anything else starts a new chain.
    void record(const QString &originalText, const QString &translation, const QString &locale);
    //! The original, and the record emptied.
    [[nodiscard]] std::optional<QString> takeOriginal();
    //! An emptied draft empties the record; any other text leaves it.
    void draftDidChange(const QString &text);
    void clear() { *this = {}; }
};

} // namespace Quorvel

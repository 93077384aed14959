/*
 * Remembers the draft to go back to across repeated translations, until it is taken or the draft
 * is emptied.
 */
#include "QuorvelKit/Translation/DraftTranslationUndo.h"

#include <utility>

namespace Quorvel {

void DraftTranslationUndo::record(const QString &originalText, const QString &translation, const QString &locale)
{
    // A to B, then B to C keeps A; editing B first makes the edited text the new original.
    const bool continuesChain = original && lastTranslation && originalText == *lastTranslation;
    if (!continuesChain)
        original = originalText;
    lastTranslation = translation;
    targetLocale = locale;
}

std::optional<QString> DraftTranslationUndo::takeOriginal()
{
    std::optional<QString> taken = std::exchange(original, std::nullopt);
    clear();
    return taken;
}

void DraftTranslationUndo::draftDidChange(const QString &text)
{
    if (text.isEmpty())
        clear();
}

} // namespace Quorvel

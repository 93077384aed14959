/*
 * Turns loose locale texts into supported locales and picks between the agent's choice and the
 * inferred language. Both choosing functions pass their inputs through normalizedLocale() first,
 * so a blank or unknown text acts as if nothing was given.
 */
#include "QuorvelKit/Translation/DraftTranslationTarget.h"

#include "QuorvelKit/Translation/TranslationPreferences.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel::DraftTranslationTarget {

std::optional<QString> normalizedLocale(const std::optional<QString> &locale)
{
    if (!locale)
        return std::nullopt;
    const QString trimmed = locale->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString normalized = TranslationPreferences::normalizedLocale(trimmed);
    if (normalized != u"en")
        return normalized;
    // The preferences fall back to English for anything unknown: here only English itself is.
    const QStringList pieces = trimmed.toLower().replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    // "en_GB" splits into "en" and "gb" and passes, while a text of separators alone leaves no
    // pieces and yields none.
    if (!pieces.isEmpty() && pieces.first() == u"en")
        return normalized;
    return std::nullopt;
}

std::optional<QString> explicitChoice(const std::optional<QString> &pick, const std::optional<QString> &inferred)
{
    std::optional<QString> picked = normalizedLocale(pick);
    // Normalized forms are compared, so another spelling of the inferred language is still a
    // repeat.
    if (!picked || normalizedLocale(inferred) == picked)
        return std::nullopt;
    return picked;
}

std::optional<QString> effectiveTarget(const std::optional<QString> &chosen, const std::optional<QString> &inferred)
{
    if (std::optional<QString> target = normalizedLocale(chosen))
        return target;
    return normalizedLocale(inferred);
}

} // namespace Quorvel::DraftTranslationTarget

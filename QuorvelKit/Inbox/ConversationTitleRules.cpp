/*
 * Normalises, measures and picks conversation titles. The length rules build on each other:
 * exceedsLimit asks characterCount, which counts the normalized text, so a run of separators
 * between words counts as one character. The headline goes through trimmedTitle instead, which
 * leaves inner white space as it is.
 */
#include "QuorvelKit/Inbox/ConversationTitleRules.h"

#include "QuorvelKit/Models/CharacterCount.h"

#include <initializer_list>

namespace Quorvel::ConversationTitleRules {

namespace {

// Every White_Space code point lies in the BMP and QChar::isSpace covers exactly them; U+FEFF is
// added because pasted text often carries it as an invisible separator.
bool isSeparator(QChar character)
{
    return character.isSpace() || character == QChar(0xFEFF);
}

} // namespace

std::optional<QString> normalized(const std::optional<QString> &title)
{
    if (!title)
        return std::nullopt;
    QString result;
    result.reserve(title->size());
    bool pendingSpace = false;
    for (const QChar character : *title) {
        if (isSeparator(character)) {
            // A separator only marks a space as due, and only once some text is kept, so leading
            // and trailing ones are never written: two spaces, "a", a space, a line break, "b" and
            // a space give "a b".
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace)
            result += u' ';
        pendingSpace = false;
        result += character;
    }
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

qsizetype characterCount(const std::optional<QString> &title)
{
    const std::optional<QString> text = normalized(title);
    return text ? Quorvel::characterCount(*text) : 0;
}

bool exceedsLimit(const std::optional<QString> &title, qsizetype limit)
{
    // With a limit of 60, 60 characters pass and 61 exceed it.
    return characterCount(title) > limit;
}

std::optional<QString> trimmedTitle(const std::optional<QString> &title)
{
    if (!title)
        return std::nullopt;
    QString trimmed = title->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString headline(const std::optional<QString> &first, const std::optional<QString> &second,
                 const std::optional<QString> &third, const QString &fallback)
{
    // The list holds pointers, because an initializer_list of the optionals themselves would copy
    // all three.
    for (const std::optional<QString> *candidate : {&first, &second, &third}) {
        if (std::optional<QString> trimmed = trimmedTitle(*candidate))
            return *std::move(trimmed);
    }
    return fallback;
}

} // namespace Quorvel::ConversationTitleRules

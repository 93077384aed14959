/*
 * Finds a "/" shortcut at the end of the composer text and swaps it for a reply's content. The
 * three public functions share `triggerPosition`, so the query shown and the text replaced always
 * refer to the same slash.
 */
#include "QuorvelKit/Composer/CannedResponseTrigger.h"

#include <QList>

#include <algorithm>

namespace Quorvel::CannedResponseTrigger {

namespace {

bool containsWhiteSpace(QStringView text)
{
    // Decoded to code points first, so that a surrogate pair is judged as one character.
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(),
                       [](uint codePoint) { return QChar::isSpace(codePoint); });
}

bool endsInWhiteSpace(QStringView text)
{
    if (text.isEmpty())
        return false;
    const qsizetype size = text.size();
    if (size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate())
        return QChar::isSpace(QChar::surrogateToUcs4(text.at(size - 2), text.at(size - 1)));
    return text.back().isSpace();
}

//! Where the active trigger's "/" stands.
std::optional<qsizetype> triggerPosition(const QString &text)
{
    // Only the last slash is considered. "Hi /re" has its trigger at 3, while "/a/b" has none: its
    // last slash follows an "a", and the first is not tried instead.
    const qsizetype slash = text.lastIndexOf(u'/');
    if (slash < 0 || containsWhiteSpace(QStringView(text).sliced(slash + 1)))
        return std::nullopt;
    if (slash > 0 && !endsInWhiteSpace(QStringView(text).first(slash)))
        return std::nullopt;
    return slash;
}

} // namespace

std::optional<QString> activeQuery(const QString &text)
{
    const std::optional<qsizetype> slash = triggerPosition(text);
    if (!slash)
        return std::nullopt;
    return text.sliced(*slash + 1);
}

QString replacingTrigger(const QString &text, const QString &content)
{
    const std::optional<qsizetype> slash = triggerPosition(text);
    return slash ? text.first(*slash) + content : text;
}

QString inserting(const QString &content, const QString &text)
{
    // Comes before the blank and spacing cases, since a text of just "/re" must be replaced and
    // not appended to.
    if (triggerPosition(text))
        return replacingTrigger(text, content);
    if (text.trimmed().isEmpty())
        return content;
    if (endsInWhiteSpace(text))
        return text + content;
    return text + u' ' + content;
}

} // namespace Quorvel::CannedResponseTrigger

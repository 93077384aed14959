/*
 * Decides what name a server may be shown under. A proposed name is stripped of control and format
 * characters, trimmed, checked against the product word and only then cut to length. The check
 * works on a folded copy split into words, so an accepted name keeps its own letters and case.
 */
#include "QuorvelKit/Accounts/ServerName.h"

#include "QuorvelKit/Models/CharacterCount.h"
#include "QuorvelKit/Models/TextFolding.h"

#include <QHash>
#include <QTextBoundaryFinder>

namespace Quorvel {

namespace {

//! Characters that read as one of the product word's letters, each folded to that plain letter.
const QHash<char32_t, char32_t> &lookAlikes()
{
    static const QHash<char32_t, char32_t> table = [] {
        const std::initializer_list<std::pair<char32_t, std::u32string_view>> rows{
            // Cyrillic, Greek and Latin-extended letters first, then ASCII letters, digits and signs.
            {U'k', U"\u043A\u03BA\u0138"},
            {U'e',
             U"\u0435\u0454\u04BD\u03B5\u025B\u1D07"
             U"3"},
            {U's',
             U"\u0455\uA731"
             U"$"},
            {U't',
             U"\u0442\u03C4\u1D1B\u01AD"
             U"7+"},
            {U'r', U"\u0433\u0280\u027D\u027E\u1D26"},
            {U'i',
             U"\u0456\u0131\u03B9\u04CF\u01C0\u026A"
             U"l1|"},
            {U'o',
             U"\u043E\u03BF\u03C3\u0585\u04E9\u00F8\u1D0F"
             U"0"},
        };
        QHash<char32_t, char32_t> folded;
        for (const auto &[plain, characters] : rows) {
            for (const char32_t character : characters)
                folded.insert(character, plain);
        }
        return folded;
    }();
    return table;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    // Cutting at grapheme boundaries keeps a letter and its combining accent together.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end >= 0 && end < text.size(); ++taken)
        end = finder.toNextBoundary();
    return end < 0 ? text : text.left(end);
}

} // namespace

QString cleanServerName(const QString &text)
{
    QList<char32_t> kept;
    for (const char32_t scalar : text.toUcs4()) {
        const QChar::Category category = QChar::category(scalar);
        if (category != QChar::Other_Control && category != QChar::Other_Format)
            kept.append(scalar);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

QStringList serverNameWords(const QString &text)
{
    QStringList words;
    QList<char32_t> word;
    const auto endWord = [&words, &word] {
        if (!word.isEmpty())
            words.append(QString::fromUcs4(word.constData(), word.size()));
        word.clear();
    };
    for (char32_t scalar : foldedText(text).toUcs4()) {
        // Folding comes before the letter test, so signs such as "$" and "+" count as letters
        // instead of splitting the word: "k3$7r10" becomes "kestrio". A plain "l" becomes "i" too,
        // so the words suit comparison, not display.
        scalar = lookAlikes().value(scalar, scalar);
        if (QChar::isLetterOrNumber(scalar) || QChar::isMark(scalar))
            word.append(scalar);
        else
            endWord();
    }
    // The last word has no separator after it to end it.
    endWord();
    return words;
}

bool looksLikeProductServer(const QString &text)
{
    const QStringList words = serverNameWords(text);
    for (const QString &word : words) {
        if (word.contains(productWord))
            return true;
    }
    const qsizetype productLength = characterCount(productWord.toString());
    for (qsizetype first = 0; first < words.size(); ++first) {
        if (!words.at(first).startsWith(productWord.front()))
            continue;
        QString joined = words.at(first);
        // Joining stops once the product word's seven letters are reached: "kes" (3) takes in
        // "trio" and stops at 7, a match. Since every word beginning with "k" is tried as a start,
        // "my kes trio" is found as well.
        for (qsizetype next = first + 1; next < words.size() && characterCount(joined) < productLength; ++next)
            joined += words.at(next);
        if (joined.startsWith(productWord))
            return true;
    }
    return false;
}

std::optional<QString> sanitizedServerName(const std::optional<QString> &name)
{
    if (!name)
        return std::nullopt;
    // Cleaning comes first, because a zero-width mark at either end would shield the spaces behind
    // it from trimming.
    const QString trimmed = cleanServerName(*name).trimmed();
    if (trimmed.isEmpty() || looksLikeProductServer(trimmed))
        return std::nullopt;
    // The check above saw the whole name, so a product word beyond the 60th character still
    // refuses it.
    return firstCharacters(trimmed, serverNameMaximumLength);
}

} // namespace Quorvel

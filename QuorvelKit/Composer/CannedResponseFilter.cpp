/*
 * Filters and ranks quick replies for a typed query. `filter` strips and folds the query, splits
 * it into tokens and asks `matchTier` about each reply, then sorts by tier and cuts to the limit.
 * `matchTier` folds the reply's fields the same way, so both sides compare in one form, and falls
 * back on `isSubsequence` as its loosest test for a single token.
 */
#include "QuorvelKit/Composer/CannedResponseFilter.h"

#include "QuorvelKit/Models/TextFolding.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Quorvel::CannedResponseFilter {

namespace {

// Splits by user-perceived characters, so that a letter with a combining mark or an emoji made of
// several code units is matched whole and never by halves.
QStringList graphemes(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        if (next > start)
            characters.append(text.sliced(start, next - start));
        start = next;
    }
    return characters;
}

} // namespace

bool isSubsequence(const QString &query, const QString &text)
{
    const QStringList needed = graphemes(query);
    qsizetype met = 0;
    // Must come before the loop, which reads `needed.at(met)` and would be out of range on an
    // empty list.
    if (needed.isEmpty())
        return true;
    for (const QString &character : graphemes(text)) {
        // `met` advances only on a hit, and the function returns once it reaches the size, so the
        // index stays valid. "rfd" is found in "refund" at r, f and d; "dr" is not, since no r
        // follows the d.
        if (character == needed.at(met) && ++met == needed.size())
            return true;
    }
    return false;
}

std::optional<int> matchTier(const CannedResponse &response, const QString &foldedQuery, const QStringList &tokens)
{
    const QString shortcut = foldedText(response.shortcut);
    const QString title = foldedText(response.title);
    const QString content = foldedText(response.content);
    // Several words need not be adjacent or in order: "late refund" finds the title "Refund for
    // late parcel" at tier 3. At tier 4 the words may be spread over different fields. The
    // shortcut tiers and the subsequence test are not tried here.
    if (tokens.size() >= 2) {
        const auto all = [&](const auto &contains) { return std::all_of(tokens.cbegin(), tokens.cend(), contains); };
        if (all([&](const QString &token) { return title.contains(token); }))
            return 3;
        if (all([&](const QString &token) {
                return shortcut.contains(token) || title.contains(token) || content.contains(token);
            }))
            return 4;
        return std::nullopt;
    }
    if (shortcut == foldedQuery)
        return 0;
    if (shortcut.startsWith(foldedQuery))
        return 1;
    if (shortcut.contains(foldedQuery))
        return 2;
    if (title.contains(foldedQuery))
        return 3;
    if (content.contains(foldedQuery))
        return 4;
    // The content is left out: in a long text almost any short query would appear as a
    // subsequence.
    if (isSubsequence(foldedQuery, shortcut) || isSubsequence(foldedQuery, title))
        return 5;
    return std::nullopt;
}

QList<CannedResponse> filter(const QList<CannedResponse> &responses, const QString &query, std::optional<int> limit)
{
    QString trimmed = query.trimmed();
    while (trimmed.startsWith(u'/'))
        trimmed.remove(0, 1);
    const QString foldedQuery = foldedText(trimmed);
    QList<CannedResponse> result;
    // Tested after the slashes are gone, so a lone "/" lists everything.
    if (foldedQuery.isEmpty()) {
        result = responses;
    } else {
        const QStringList tokens = foldedQuery.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QList<std::pair<int, CannedResponse>> ranked;
        for (const CannedResponse &response : responses) {
            if (const std::optional<int> tier = matchTier(response, foldedQuery, tokens))
                ranked.append({*tier, response});
        }
        // Stability is what keeps the incoming order within a tier; a plain sort could shuffle
        // equal entries.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto &left, const auto &right) { return left.first < right.first; });
        for (auto &entry : ranked)
            result.append(std::move(entry.second));
    }
    // Clamped at both ends because `first` needs a count within the list: a limit of 5 on 3
    // matches gives 3, and -1 gives none.
    if (limit)
        result = result.first(std::min<qsizetype>(result.size(), std::max(*limit, 0)));
    return result;
}

} // namespace Quorvel::CannedResponseFilter

/*
 * Derives what a quick-reply list shows from the store, query and limit. A change to any of them
 * runs refilter, which replaces the rows first and then works out the content state from the
 * store's phase and the row count. The no-match text is computed on demand and announced through
 * queryChanged and language changes.
 */
#include "QuickReplies/CannedResponseResults.h"

#include "Controls/ComposerStrings.h"
#include "Controls/LanguageChange.h"
#include "QuorvelKit/Composer/CannedResponseFilter.h"

namespace Kestrio {

namespace {

//! Spaces and tabs only: a line break the agent typed stays in the quoted text.
QString trimmedOfSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto isBlank = [](QChar character) { return character == u' ' || character == u'\t'; };
    // The start < end bound stops an all-blank text: for two spaces start reaches 2 and the slice
    // is empty.
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(start, end - start);
}

} // namespace

CannedResponseResults::CannedResponseResults(QObject *parent) : QObject(parent)
{
    // The line quotes the query.
    connect(this, &CannedResponseResults::queryChanged, this, &CannedResponseResults::noMatchTextChanged);
    LanguageChange::notify(this, &CannedResponseResults::noMatchTextChanged);
}

CannedResponseResults::Content CannedResponseResults::contentFor(CannedResponseStore::Phase phase, bool hasItems,
                                                                 bool hasMatches)
{
    using Phase = CannedResponseStore::Phase;
    // Tested first, so a failure wins over any items. Without items, Idle counts as loading, and
    // only a finished load may say the list is empty.
    if (phase == Phase::Failed)
        return Content::Failed;
    if (!hasItems)
        return phase == Phase::Loaded ? Content::Empty : Content::Loading;
    return hasMatches ? Content::Rows : Content::NoMatch;
}

void CannedResponseResults::setStore(CannedResponseStore *store)
{
    if (m_store == store)
        return;
    // Otherwise the former store's signals would keep triggering refilter.
    disconnect(m_itemsConnection);
    disconnect(m_phaseConnection);
    m_store = store;
    if (m_store) {
        m_itemsConnection
            = connect(m_store, &CannedResponseStore::itemsChanged, this, &CannedResponseResults::refilter);
        m_phaseConnection
            = connect(m_store, &CannedResponseStore::phaseChanged, this, &CannedResponseResults::refilter);
    }
    emit storeChanged();
    refilter();
}

void CannedResponseResults::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    refilter();
}

void CannedResponseResults::setLimit(int limit)
{
    // Every negative limit becomes the same unset value, so going from -1 to -5 signals nothing,
    // while 0 remains a real limit.
    const std::optional<int> wanted = limit < 0 ? std::nullopt : std::optional(limit);
    if (m_limit == wanted)
        return;
    m_limit = wanted;
    emit queryChanged();
    refilter();
}

void CannedResponseResults::setInline(bool isInline)
{
    if (m_isInline == isInline)
        return;
    m_isInline = isInline;
    // No refilter: the flag alters only how the query is quoted, not which rows match.
    emit queryChanged();
}

QString CannedResponseResults::noMatchText() const
{
    // Inline, "hi" is quoted as "/hi" with its blanks kept; in the picker " hi " becomes "hi".
    return ComposerStrings::quickRepliesNoMatch(m_isInline ? u'/' + m_query : trimmedOfSpaces(m_query));
}

void CannedResponseResults::refilter()
{
    const QList<Quorvel::CannedResponse> items = m_store ? m_store->items() : QList<Quorvel::CannedResponse>();
    m_rows.replaceRows(Quorvel::CannedResponseFilter::filter(items, m_query, m_limit));
    // Sent on each run, even when the content state stays the same, and after the rows are in
    // place.
    emit refiltered();
    // No store counts as Idle without items, which contentFor turns into Loading.
    const Content content = contentFor(m_store ? m_store->phaseKind() : CannedResponseStore::Phase::Idle,
                                       !items.isEmpty(), m_rows.rowCount() > 0);
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
}

} // namespace Kestrio

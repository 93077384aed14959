/*
 * Reads and writes one page of the inbox and merges its pinned and ordinary rows into the list to
 * show. After reading, equal texts and tag lists are made to share their storage, which relies on
 * Qt's implicit sharing and leaves every value unchanged.
 */
#include "QuorvelKit/Models/ConversationListPage.h"

#include "QuorvelKit/Networking/JSONWriter.h"

#include <QSet>

namespace Quorvel {

namespace {

//! The rows of a page repeat a few tags, platforms and countries, and an inbox keeps thousands of
//! rows: each distinct text, and each distinct list of tags, is held once for the page.
void shareRepeatedTexts(QList<ConversationSummary> &rows)
{
    QSet<QString> texts;
    QSet<QList<QString>> tagLists;
    // QSet::insert returns the element already held when an equal one exists, so a repeated text
    // drops its own copy and refers to the first one.
    const auto share = [&texts](QString &text) { text = *texts.insert(text); };
    for (ConversationSummary &row : rows) {
        for (std::optional<QString> *text : {&row.contact.platform, &row.contact.country}) {
            if (*text)
                share(**text);
        }
        if (row.tags.isEmpty())
            continue;
        // Lists match only with the same tags in the same order; a, b and b, a are held as two
        // lists that still share their texts.
        if (const auto known = tagLists.constFind(row.tags); known != tagLists.cend()) {
            row.tags = *known;
            continue;
        }
        // The tags are shared before the list is stored, so that later rows taking this list get
        // the shared texts as well.
        for (QString &tag : row.tags)
            share(tag);
        tagLists.insert(row.tags);
    }
}

} // namespace

ConversationListPage ConversationListPage::fromJson(const JSONReader &reader)
{
    ConversationListPage page{
        .conversations = reader.required<QList<ConversationSummary>>(u"conversations"),
        .nextCursor = reader.optional<QString>(u"nextCursor"),
        .pinnedConversations = reader.optional<QList<ConversationSummary>>(u"pinnedConversations"),
        .pinnedIds = reader.optional<QList<QString>>(u"pinnedIds"),
    };
    shareRepeatedTexts(page.conversations);
    if (page.pinnedConversations)
        shareRepeatedTexts(*page.pinnedConversations);
    return page;
}

QJsonObject ConversationListPage::toJson() const
{
    return JSONWriter()
        .set(u"conversations", conversations)
        .set(u"nextCursor", nextCursor)
        .set(u"pinnedConversations", pinnedConversations)
        .set(u"pinnedIds", pinnedIds)
        .object();
}

QList<InboxRow> ConversationListPage::orderedConversations() const
{
    if (!pinnedConversations || pinnedConversations->isEmpty())
        return sharedValues(conversations);
    // The ids come from the pinned rows themselves; pinnedIds plays no part in the order.
    QSet<QString> pinned;
    for (const ConversationSummary &row : *pinnedConversations)
        pinned.insert(row.id);
    QList<InboxRow> ordered = sharedValues(*pinnedConversations);
    ordered.reserve(ordered.size() + conversations.size());
    // With B pinned and a page of A, B, C, the result is B, A, C.
    for (const ConversationSummary &row : conversations) {
        if (!pinned.contains(row.id))
            ordered.append(row);
    }
    return ordered;
}

} // namespace Quorvel

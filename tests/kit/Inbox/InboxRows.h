#pragma once

// Inbox rows written as short texts in the tables of the inbox rules' tests.

#include "QuorvelKit/Models/ConversationSummary.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimeZone>

namespace InboxTest {

//! "a@5" is the row "a" whose last message came 5 minutes after a fixed instant; "a" has none.
//! "a@5/x" also carries the preview "x", to tell apart two rows with one id.
inline Quorvel::ConversationSummary row(const QString &text)
{
    Quorvel::ConversationSummary summary;
    const QStringList idAndRest = text.split(u'@');
    summary.id = idAndRest.first();
    if (idAndRest.size() > 1) {
        const QStringList minuteAndPreview = idAndRest.at(1).split(u'/');
        const QDateTime base(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
        summary.lastMessageAt = base.addSecs(60 * minuteAndPreview.first().toLongLong());
        if (minuteAndPreview.size() > 1)
            summary.lastMessagePreview = minuteAndPreview.at(1);
    }
    return summary;
}

//! The rows as a page decodes them.
inline QList<Quorvel::ConversationSummary> summaries(const QStringList &texts)
{
    QList<Quorvel::ConversationSummary> list;
    for (const QString &text : texts)
        list.append(row(text));
    return list;
}

//! The rows as the inbox holds them.
inline QList<Quorvel::InboxRow> rows(const QStringList &texts)
{
    return Quorvel::sharedValues(summaries(texts));
}

//! The rows back as their ids, with the preview of those that have one ("a/x").
inline QStringList ids(const QList<Quorvel::InboxRow> &list)
{
    QStringList texts;
    for (const Quorvel::InboxRow &summary : list)
        texts.append(summary->lastMessagePreview ? summary->id + u'/' + *summary->lastMessagePreview : summary->id);
    return texts;
}

//! "c0" … "c<count-1>", starting at `first`.
inline QStringList numbered(int first, int count)
{
    QStringList texts;
    for (int index = first; index < first + count; ++index)
        texts.append(QStringLiteral("c%1").arg(index));
    return texts;
}

} // namespace InboxTest

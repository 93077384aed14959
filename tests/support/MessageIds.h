#pragma once

// Message lists written as their ids, for the tests of the rules that merge and page messages.

#include "QuorvelKit/Models/Message.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Kestrio::Testing {

//! Messages whose ids are the space-separated words of `ids`, in that order.
inline QList<Quorvel::Message> messagesWithIds(QStringView ids)
{
    QList<Quorvel::Message> list;
    for (const auto id : ids.split(u' ', Qt::SkipEmptyParts)) {
        Quorvel::Message message;
        message.id = id.toString();
        list.append(message);
    }
    return list;
}

//! The ids of a list, space-separated.
inline QString idsOf(const QList<Quorvel::Message> &list)
{
    QStringList ids;
    for (const Quorvel::Message &message : list)
        ids.append(message.id);
    return ids.join(u' ');
}

//! The ids of a list, one item each.
inline QStringList idListOf(const QList<Quorvel::Message> &list)
{
    QStringList ids;
    for (const Quorvel::Message &message : list)
        ids.append(message.id);
    return ids;
}

//! The set of the space-separated words of `ids`.
inline QSet<QString> idSet(QStringView ids)
{
    QSet<QString> set;
    for (const auto id : ids.split(u' ', Qt::SkipEmptyParts))
        set.insert(id.toString());
    return set;
}

} // namespace Kestrio::Testing

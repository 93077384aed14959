#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace AppTest {

//! Whether a search looks at every item or only at those shown.
enum class Shown { any, only };

//! The first item of that objectName in the tree below `item` (itself included), depth first;
//! with Shown::only the first one that is visible. Items a view has let go of are no longer in it.
inline QQuickItem *findItem(QQuickItem *item, const QString &name, Shown shown = Shown::any)
{
    if (item->objectName() == name && (shown == Shown::any || item->isVisible()))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name, shown))
            return found;
    }
    return nullptr;
}

//! Every item of that objectName in the tree below `item` (itself included), depth first; with
//! Shown::only those that are visible.
inline QList<QQuickItem *> findItems(QQuickItem *item, const QString &name, Shown shown = Shown::any)
{
    QList<QQuickItem *> found;
    if (item->objectName() == name && (shown == Shown::any || item->isVisible()))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        found.append(findItems(child, name, shown));
    return found;
}

} // namespace AppTest

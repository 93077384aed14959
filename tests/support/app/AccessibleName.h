#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace AppTest {

//! What a screen reader says for the item: its Accessible.name, empty when it has none.
inline QString accessibleName(const QObject *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("name").toString();
    }
    return {};
}

} // namespace AppTest

/*
 * Breaks child items into wrapping rows, places them and offers the room they need as the implicit
 * size. The static functions only calculate: rows makes the lines, fittingSize adds them up and
 * placements turns them into rectangles. relayout drives them, first measuring the children, then
 * breaking at m_maximumWidth for the implicit size and at the actual width for the positions.
 * Changed settings, children, width and completion all lead to it, and m_laying stops it from
 * nesting.
 */
#include "Messages/MessageMetaFlowLayout.h"

#include <algorithm>
#include <utility>

namespace Kestrio {

MessageMetaFlowLayout::MessageMetaFlowLayout(QQuickItem *parent) : QQuickItem(parent)
{
}

QList<MessageMetaFlowLayout::Row> MessageMetaFlowLayout::rows(const QList<QSizeF> &sizes, qreal maximumWidth,
                                                              qreal spacing)
{
    QList<Row> rows;
    Row current;
    for (qsizetype index = 0; index < sizes.size(); ++index) {
        QSizeF size = sizes.at(index);
        // Clamping comes before the skip below, so a maximum width of zero or less leaves no rows
        // at all.
        if (size.width() > maximumWidth)
            size.setWidth(maximumWidth);
        if (size.width() <= 0 || size.height() <= 0)
            continue;
        // Spacing counts only between items. With widths 50, 40 and 30, spacing 6 and a maximum of
        // 100, 50 + 6 + 40 = 96 fits, but 96 + 6 + 30 = 132 does not, so the third item opens a
        // new row.
        if (!current.items.isEmpty() && current.width + spacing + size.width() > maximumWidth)
            rows.append(std::exchange(current, Row()));
        current.width = current.items.isEmpty() ? size.width() : current.width + spacing + size.width();
        current.height = std::max(current.height, size.height());
        current.items.append({index, size});
    }
    if (!current.items.isEmpty())
        rows.append(current);
    return rows;
}

QSizeF MessageMetaFlowLayout::fittingSize(const QList<Row> &rows, qreal lineSpacing)
{
    // Without this, zero rows would count as minus one gap and give a negative height.
    if (rows.isEmpty())
        return {0, 0};
    qreal width = 0;
    qreal height = lineSpacing * qreal(rows.size() - 1);
    for (const Row &row : rows) {
        width = std::max(width, row.width);
        height += row.height;
    }
    return {width, height};
}

QList<QRectF> MessageMetaFlowLayout::placements(const QList<QSizeF> &sizes, qreal width, bool trailing, bool mirrored,
                                                qreal spacing, qreal lineSpacing)
{
    QList<QRectF> placed(sizes.size());
    qreal top = 0;
    for (const Row &row : rows(sizes, width, spacing)) {
        qreal x = trailing ? width - row.width : 0;
        for (const Placed &item : row.items) {
            // x runs from the leading edge and is flipped here when mirrored. A trailing row 96
            // wide in a width of 200 starts at x = 104; mirrored, its items of 50 and 40 with
            // spacing 6 land at 46 and 0, so the row ends at the left edge.
            const qreal left = mirrored ? width - x - item.size.width() : x;
            placed[item.index] = QRectF(QPointF(left, top + (row.height - item.size.height()) / 2), item.size);
            x += item.size.width() + spacing;
        }
        top += row.height + lineSpacing;
    }
    return placed;
}

template<typename T>
void MessageMetaFlowLayout::setSetting(T &member, T value)
{
    if (member == value)
        return;
    member = value;
    emit layoutSettingsChanged();
    relayout();
}

void MessageMetaFlowLayout::setTrailing(bool trailing)
{
    setSetting(m_trailing, trailing);
}

void MessageMetaFlowLayout::setMirrored(bool mirrored)
{
    setSetting(m_mirrored, mirrored);
}

void MessageMetaFlowLayout::setSpacing(qreal spacing)
{
    setSetting(m_spacing, spacing);
}

void MessageMetaFlowLayout::setLineSpacing(qreal lineSpacing)
{
    setSetting(m_lineSpacing, lineSpacing);
}

void MessageMetaFlowLayout::setMaximumWidth(qreal maximumWidth)
{
    setSetting(m_maximumWidth, maximumWidth);
}

void MessageMetaFlowLayout::componentComplete()
{
    // The base call marks the item complete; before it, relayout would return without doing
    // anything.
    QQuickItem::componentComplete();
    relayout();
}

void MessageMetaFlowLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = value.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &MessageMetaFlowLayout::relayout);
        connect(child, &QQuickItem::implicitHeightChanged, this, &MessageMetaFlowLayout::relayout);
        connect(child, &QQuickItem::visibleChanged, this, &MessageMetaFlowLayout::relayout);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        // A child that moved to another parent would otherwise go on triggering layouts here.
        disconnect(value.item, nullptr, this, nullptr);
        relayout();
    }
    QQuickItem::itemChange(change, value);
}

void MessageMetaFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height has no part in the placement, so only a new width asks for a layout.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

QList<QSizeF> MessageMetaFlowLayout::measure(const QList<QQuickItem *> &items)
{
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (QQuickItem *item : items) {
        // A hidden child still gets an entry, because sizes and children are matched by index.
        if (!item->isVisible()) {
            sizes.append({0, 0});
            continue;
        }
        if (item->implicitWidth() <= m_maximumWidth) {
            sizes.append({item->implicitWidth(), item->implicitHeight()});
            continue;
        }
        // Given the line's width, a text elides or wraps: its height at that width is the one that counts.
        item->setWidth(m_maximumWidth);
        sizes.append({m_maximumWidth, item->implicitHeight()});
    }
    return sizes;
}

void MessageMetaFlowLayout::relayout()
{
    // Setting the implicit size or a child's size below can call back into relayout, which ends
    // here. Before completion, properties are still being set, and componentComplete does the
    // first layout.
    if (m_laying || !isComponentComplete())
        return;
    m_laying = true;
    const QList<QQuickItem *> items = childItems();
    const QList<QSizeF> sizes = measure(items);
    const QSizeF fitting = fittingSize(rows(sizes, m_maximumWidth, m_spacing), m_lineSpacing);
    setImplicitSize(fitting.width(), fitting.height());
    // The implicit size may have given this item its width just now.
    const qreal boundsWidth = width() > 0 ? width() : fitting.width();
    const QList<QRectF> placed = placements(sizes, boundsWidth, m_trailing, m_mirrored, m_spacing, m_lineSpacing);
    for (qsizetype index = 0; index < items.size(); ++index) {
        // Items that take no room keep their old geometry instead of being shrunk to nothing.
        if (placed.at(index).isEmpty())
            continue;
        items.at(index)->setPosition(placed.at(index).topLeft());
        items.at(index)->setSize(placed.at(index).size());
    }
    m_laying = false;
}

} // namespace Kestrio

#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <limits>

namespace Kestrio {

//! Lays out the small items of a message's meta line in rows that wrap, keeping the items' order
//! and, for an outgoing message, ending every row at the trailing edge (what `Flow` cannot do); a
//! mirrored layout runs its rows from the right, so its trailing edge is the left one. Items
//! that draw nothing (hidden, or of zero size) take no room and no spacing. An item wider than the
//! line gets a row of its own, cut to the line's width.
class MessageMetaFlowLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    //! Rows hug the trailing edge.
    Q_PROPERTY(bool trailing READ trailing WRITE setTrailing NOTIFY layoutSettingsChanged)
    //! Rows run from the right edge to the left, as a right-to-left language reads.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY layoutSettingsChanged)
    //! The gap between the items of a row.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutSettingsChanged)
    //! The gap between rows.
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY layoutSettingsChanged)
    //! The widest a row may be; the implicit size is that of the rows broken at it.
    Q_PROPERTY(qreal maximumWidth READ maximumWidth WRITE setMaximumWidth NOTIFY layoutSettingsChanged)

public:
    //! One item of a row: its place among the children and its measured size.
    struct Placed {
        qsizetype index;
        QSizeF size;

        bool operator==(const Placed &) const = default;
    };
    //! The width is the items' widths plus the spacing between them, the height the tallest item's.
    struct Row {
        QList<Placed> items;
        qreal width = 0;
        qreal height = 0;

        bool operator==(const Row &) const = default;
    };

    explicit MessageMetaFlowLayout(QQuickItem *parent = nullptr);

    //! Breaks the measured sizes into rows no wider than `maximumWidth` (unless an item alone is
    //! clamped to it); a size of zero or less on either axis is skipped.
    [[nodiscard]] static QList<Row> rows(const QList<QSizeF> &sizes, qreal maximumWidth, qreal spacing);
    //! The widest row's width, and the rows' heights with `lineSpacing` between them.
    [[nodiscard]] static QSizeF fittingSize(const QList<Row> &rows, qreal lineSpacing);
    //! Where each item goes in bounds of the given width: rows from the top, each from the leading
    //! edge (or ending at the trailing one when `trailing`), items centred in their row's height; the
    //! leading edge is the left one, or the right one when `mirrored`. Indexed by the sizes' order;
    //! skipped items get an empty rectangle.
    [[nodiscard]] static QList<QRectF> placements(const QList<QSizeF> &sizes, qreal width, bool trailing, bool mirrored,
                                                  qreal spacing, qreal lineSpacing);

    [[nodiscard]] bool trailing() const { return m_trailing; }
    void setTrailing(bool trailing);
    [[nodiscard]] bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    [[nodiscard]] qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    [[nodiscard]] qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal lineSpacing);
    [[nodiscard]] qreal maximumWidth() const { return m_maximumWidth; }
    void setMaximumWidth(qreal maximumWidth);

signals:
    void layoutSettingsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    //! Measures the children (each once, an over-wide one again at the maximum width), sets the
    //! implicit size and places them.
    void relayout();
    [[nodiscard]] QList<QSizeF> measure(const QList<QQuickItem *> &items);
    template<typename T>
    void setSetting(T &member, T value);

    bool m_trailing = false;
    bool m_mirrored = false;
    qreal m_spacing = 6;
    qreal m_lineSpacing = 3;
    qreal m_maximumWidth = std::numeric_limits<qreal>::infinity();
    //! Placing the children changes their sizes, which would ask for a layout again.
    bool m_laying = false;
};

} // namespace Kestrio

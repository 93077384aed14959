/*
 * Paints one image over the whole item in its own proportions, centred, and asks for a repaint
 * when the image changes.
 */
#include "Attachments/AttachmentPreview.h"

#include <QPainter>

namespace Kestrio {

AttachmentPreview::AttachmentPreview(QQuickItem *parent) : QQuickPaintedItem(parent)
{
}

void AttachmentPreview::setImage(const QImage &image)
{
    if (m_image == image)
        return;
    m_image = image;
    emit imageChanged();
    update();
}

void AttachmentPreview::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QSizeF target = size();
    // Fills the item, cutting off what sticks out on the longer side.
    const QSizeF shown = QSizeF(m_image.size()).scaled(target, Qt::KeepAspectRatioByExpanding);
    // The visible part in image pixels. A 400×200 image in a 100×100 item scales to 200×100, so x
    // is 50 × 400 / 200 = 100 and the width 200: the middle square is drawn.
    const QRectF source((shown.width() - target.width()) / 2 * m_image.width() / shown.width(),
                        (shown.height() - target.height()) / 2 * m_image.height() / shown.height(),
                        target.width() * m_image.width() / shown.width(),
                        target.height() * m_image.height() / shown.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(QPointF(0, 0), target), m_image, source);
}

} // namespace Kestrio

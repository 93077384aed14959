/*
 * Holds the viewer's committed zoom and the pinch on top of it. The methods that change them go
 * through set(), which stores both before its one signal, so a listener never sees half a change.
 */
#include "Attachments/ImageViewerZoom.h"

#include <algorithm>
#include <cmath>

namespace Kestrio {

namespace {

double limited(double zoom)
{
    return std::isfinite(zoom) ? std::clamp(zoom, ImageViewerZoom::minimum, ImageViewerZoom::maximum)
                               : ImageViewerZoom::minimum;
}

} // namespace

void ImageViewerZoom::pinchTo(double magnification)
{
    if (std::isfinite(magnification) && magnification > 0)
        set(m_zoom, magnification);
}

// With zoom 3 and pinch 2.5 the product 7.5 is committed as 6, and the pinch returns to 1.
void ImageViewerZoom::endPinch()
{
    set(limited(m_zoom * m_pinch), 1);
}

void ImageViewerZoom::toggle()
{
    set(m_zoom > minimum ? minimum : doubleClickZoom, m_pinch);
}

void ImageViewerZoom::zoomBy(double factor)
{
    if (std::isfinite(factor) && factor > 0)
        set(limited(m_zoom * factor), m_pinch);
}

void ImageViewerZoom::reset()
{
    set(minimum, 1);
}

void ImageViewerZoom::set(double zoom, double pinch)
{
    if (zoom == m_zoom && pinch == m_pinch)
        return;
    m_zoom = zoom;
    m_pinch = pinch;
    emit scaleChanged();
}

} // namespace Kestrio

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! How far the image viewer is zoomed: a committed factor kept within 1 to 6, and the factor of a
//! pinch in progress on top of it, unlimited while the fingers move. Each viewer starts at 1 and 1.
class ImageViewerZoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double zoom READ zoom NOTIFY scaleChanged)
    Q_PROPERTY(double pinch READ pinch NOTIFY scaleChanged)
    //! What the image is drawn at.
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    static constexpr double minimum = 1;
    static constexpr double maximum = 6;
    //! Where a double click goes from the unzoomed image.
    static constexpr double doubleClickZoom = 3;

    using QObject::QObject;

    [[nodiscard]] double zoom() const { return m_zoom; }
    [[nodiscard]] double pinch() const { return m_pinch; }
    [[nodiscard]] double scale() const { return m_zoom * m_pinch; }

    //! The pinch's magnification now.
    Q_INVOKABLE void pinchTo(double magnification);
    //! The pinch ended: its last magnification is committed, within the limits.
    Q_INVOKABLE void endPinch();
    //! A double click: back to 1 from any zoom above it, else to 3.
    Q_INVOKABLE void toggle();
    //! A step of the wheel (with Ctrl held): the zoom times `factor`, within the limits.
    Q_INVOKABLE void zoomBy(double factor);
    //! Back to the unzoomed image (Ctrl+0).
    Q_INVOKABLE void reset();

signals:
    void scaleChanged();

private:
    void set(double zoom, double pinch);

    double m_zoom = 1;
    double m_pinch = 1;
};

} // namespace Kestrio

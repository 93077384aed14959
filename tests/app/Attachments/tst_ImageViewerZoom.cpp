/*
 * Drives an `ImageViewerZoom` through factors, pinches and toggles and reads back the settled
 * zoom, the pinch in progress and the scale, which is the product of the two. Each row builds its
 * own object, so no zoom carries over to the next.
 */
#include "TestRegistry.h"

#include "Attachments/ImageViewerZoom.h"

#include <QSignalSpy>
#include <QTest>

using Kestrio::ImageViewerZoom;

// The viewer's zoom: pinches are free while they last and settle within 1 to 6; a double click
// goes between 1 and 3.
class TstImageViewerZoom : public QObject {
    Q_OBJECT

private slots:
    void pinchesSettleWithinTheLimits_data()
    {
        QTest::addColumn<double>("startZoom");
        QTest::addColumn<double>("magnification");
        QTest::addColumn<double>("settled");

        QTest::newRow("shrinking below 1 gives 1") << 1.0 << 0.5 << 1.0;
        QTest::newRow("within the range stays") << 1.0 << 2.5 << 2.5;
        // 4 * 2 = 8 lies past the upper limit and settles at 6.
        QTest::newRow("past 6 gives 6") << 4.0 << 2.0 << 6.0;
        // The pinch starts from the settled 6, so 6 * 0.5 = 3.
        QTest::newRow("from 6, a pinch in") << 6.0 << 0.5 << 3.0;
    }

    void pinchesSettleWithinTheLimits()
    {
        QFETCH(double, startZoom);
        QFETCH(double, magnification);
        QFETCH(double, settled);

        ImageViewerZoom zoom;
        // A new object stands at 1, so multiplying by the start value sets it.
        zoom.zoomBy(startZoom);
        QCOMPARE(zoom.zoom(), startZoom);
        // A later magnification replaces the earlier one instead of adding to it. From 1, pinching
        // to 3 and then 2.5 must show 2.5, not 7.5.
        zoom.pinchTo(magnification * 1.2);
        zoom.pinchTo(magnification);
        // While the fingers move, the image follows them without limits.
        QCOMPARE(zoom.scale(), startZoom * magnification);
        zoom.endPinch();
        QCOMPARE(zoom.zoom(), settled);
        QCOMPARE(zoom.pinch(), 1.0);
        QCOMPARE(zoom.scale(), settled);
    }

    void doubleClickGoesBetweenOneAndThree_data()
    {
        QTest::addColumn<double>("startZoom");
        QTest::addColumn<double>("toggled");

        QTest::newRow("unzoomed") << 1.0 << 3.0;
        QTest::newRow("at 3") << 3.0 << 1.0;
        // The toggle does not go on to 3 from here: a picture that is already enlarged goes back
        // to 1 first.
        QTest::newRow("slightly zoomed") << 1.5 << 1.0;
        QTest::newRow("at the most") << 6.0 << 1.0;
    }

    void doubleClickGoesBetweenOneAndThree()
    {
        QFETCH(double, startZoom);
        QFETCH(double, toggled);

        ImageViewerZoom zoom;
        zoom.zoomBy(startZoom);
        zoom.toggle();
        QCOMPARE(zoom.zoom(), toggled);
    }

    void nonsenseChangesNothing()
    {
        ImageViewerZoom zoom;
        QSignalSpy changed(&zoom, &ImageViewerZoom::scaleChanged);
        // Zero, negative, infinite and NaN factors must be dropped before they reach the product,
        // where a NaN would stay for good. The signal count shows that no change is announced
        // either.
        for (const double factor : {0.0, -2.0, qInf(), qQNaN()}) {
            zoom.pinchTo(factor);
            zoom.zoomBy(factor);
        }
        zoom.endPinch();
        QCOMPARE(zoom.scale(), 1.0);
        QCOMPARE(changed.count(), 0);
        // A usable factor still works after the rejected ones, and a single zoom step is held to
        // the limit of 6 just as a pinch is.
        zoom.zoomBy(100);
        QCOMPARE(zoom.zoom(), 6.0);
    }
};

static const Kestrio::Testing::Registration<TstImageViewerZoom> registeredImageViewerZoom{"ImageViewerZoom"};
#include "tst_ImageViewerZoom.moc"

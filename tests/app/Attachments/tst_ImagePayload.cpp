/*
 * Checks how picked image bytes become an attachment payload and how previews are made from them.
 * Each `_data` slot fills a table, and Qt Test runs the slot of the matching name once per row,
 * which fetches the columns by name. Sample pictures are encoded in memory and given to
 * `ImagePayload::make` with an index and a fixed time, and the resulting name, type and bytes are
 * compared. The size tests for previews need no pixels, since a turned picture shows in which side
 * is longer.
 */
#include "SampleImages.h"
#include "TestRegistry.h"

#include "Attachments/ImagePayload.h"

#include <QImageReader>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ImagePayload;

namespace {

// The expected file names carry these same digits, 20261214-093015, so the time has to appear in
// them without a zone conversion.
const QDateTime taken(QDate(2026, 12, 14), QTime(9, 30, 15));

// The reader opens the buffer itself and by default does not apply an orientation tag, so the
// result shows the pixels as stored. Bytes that cannot be decoded give a null image, which then
// fails the size comparison.
QImage decoded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).read();
}

} // namespace

class TstImagePayload : public QObject {
    Q_OBJECT

private slots:
    void passesKnownFormatsAndReencodesTheRest_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<bool>("unchanged");

        const QImage picture = SampleImages::picture(64, 48);
        QTest::newRow("png") << SampleImages::encoded(picture, "png") << u"photo-20261214-093015-1.png"_s
                             << u"image/png"_s << true;
        // What follows the signature is no PNG data, so this row passes only if the format is told
        // from the leading bytes without decoding the picture.
        QTest::newRow("a png signature alone passes")
            << QByteArray("\x89PNG\r\n\x1a\n garbage!") << u"photo-20261214-093015-1.png"_s << u"image/png"_s << true;
        QTest::newRow("jpeg") << SampleImages::encoded(picture, "jpeg") << u"photo-20261214-093015-1.jpg"_s
                              << u"image/jpeg"_s << true;
        QTest::newRow("heic") << SampleImages::heic(picture) << u"photo-20261214-093015-1.jpg"_s << u"image/jpeg"_s
                              << false;
        QTest::newRow("tiff") << SampleImages::encoded(picture, "tiff") << u"photo-20261214-093015-1.jpg"_s
                              << u"image/jpeg"_s << false;
        QTest::newRow("bmp") << SampleImages::encoded(picture, "bmp") << u"photo-20261214-093015-1.jpg"_s
                             << u"image/jpeg"_s << false;
    }
    void passesKnownFormatsAndReencodesTheRest()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, unchanged);
        QVERIFY(!data.isEmpty());
        const std::optional<ImagePayload> payload = ImagePayload::make(data, 0, taken);
        QVERIFY(payload);
        QTEST(payload->fileName, "fileName");
        QTEST(payload->mimeType, "mimeType");
        // Works in both directions: a known format must keep its exact bytes, and a re-encoded one
        // must differ from its input.
        QCOMPARE(payload->data == data, unchanged);
        if (!unchanged) {
            // Re-encoded at full size, upright.
            const QImage image = decoded(payload->data);
            QCOMPARE(image.size(), QSize(64, 48));
            // One point near each side is enough to notice a turned or mirrored picture. JPEG is
            // lossy, hence a threshold rather than exact colours.
            QVERIFY(qRed(image.pixel(8, 24)) > 200 && qBlue(image.pixel(56, 24)) > 200);
        }
    }

    void refusesWhatIsNoImage_data()
    {
        QTest::addColumn<QByteArray>("data");
        // Three signature bytes and eight more make 11, which is refused although the start is
        // that of a JPEG.
        QTest::newRow("11 bytes of jpeg signature") << QByteArray("\xFF\xD8\xFF\x01\x01\x01\x01\x01\x01\x01\x01");
        // The length is given because the array would otherwise end at the first zero byte. The
        // literal is split after `\x18`, as the `f` of the next word would be read as another hex
        // digit.
        QTest::newRow("a movie passing for heic") << QByteArray("\0\0\0\x18"
                                                                "ftypisom\0\0\0\0 and no picture",
                                                                32);
        QTest::newRow("a wave sound") << QByteArray("RIFF\x10\x10\x10\x10WAVEfmt and some sound");
        QTest::newRow("nothing") << QByteArray();
    }
    void refusesWhatIsNoImage()
    {
        QFETCH(QByteArray, data);
        QCOMPARE(ImagePayload::make(data, 0, taken), std::nullopt);
    }

    void countsThePhotosOfAPickFromOne()
    {
        const QByteArray png = SampleImages::encoded(SampleImages::picture(4, 4), "png");
        // The index counts from zero and the name from one, so index 9 gives the suffix -10.
        QCOMPARE(ImagePayload::make(png, 9, taken)->fileName, u"photo-20261214-093015-10.png"_s);
    }

    void previewsUprightWithinTheSize_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        const QImage landscape = SampleImages::picture(400, 300);
        QTest::newRow("jpeg") << SampleImages::encoded(landscape, "jpeg") << QSize(360, 270);
        // Upright, the 400 by 300 picture is 300 by 400. Fitting its longer side to 360 gives a
        // width of 300 * 360 / 400 = 270.
        QTest::newRow("jpeg turned by its orientation tag")
            << SampleImages::encoded(landscape, "jpeg", QImageIOHandler::TransformationRotate90) << QSize(270, 360);
        QTest::newRow("heic") << SampleImages::heic(landscape) << QSize(360, 270);
        QTest::newRow("small stays small")
            << SampleImages::encoded(SampleImages::picture(40, 30), "png") << QSize(40, 30);
    }
    void previewsUprightWithinTheSize()
    {
        QFETCH(QByteArray, data);
        QTEST(ImagePayload::thumbnail(data, 360).size(), "size");
    }

    void previewsOnlyImages()
    {
        const QByteArray png = SampleImages::encoded(SampleImages::picture(40, 30), "png");
        // Both payloads hold the same PNG bytes, so the bytes cannot be what decides. The capitals
        // check that the type is matched regardless of case.
        const ImagePayload image{png, u"a.png"_s, u"IMAGE/PNG"_s};
        const ImagePayload document{png, u"a.pdf"_s, u"application/pdf"_s};
        QVERIFY(!image.preview().isNull());
        QVERIFY(document.preview().isNull());
    }
};

static const Kestrio::Testing::Registration<TstImagePayload> registeredImagePayload{"ImagePayload"};
#include "tst_ImagePayload.moc"

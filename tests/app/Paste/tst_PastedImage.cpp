/*
 * Follows an image from the clipboard to the payload that gets uploaded, without a window or a
 * server. imageTypes names the image formats a clipboard offers, take turns the clipboard into
 * clips, and prepare makes a clip into a named payload or throws AttachmentSourceError with a text
 * for the user. A fixed paste time makes the file names exact. The messages are compared word for
 * word, so the English texts have to be installed before any test runs.
 */
#include "Attachments/SampleImages.h"
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Attachments/AttachmentSourceError.h"
#include "Paste/PastedImage.h"
#include "QuorvelKit/Composer/ComposerPastePolicy.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AttachmentSourceError;
using Kestrio::ImagePayload;
namespace PastedImage = Kestrio::PastedImage;

namespace {

const QString qtImage = QString::fromLatin1(Quorvel::ComposerPastePolicy::qtImageType);
// Gives the "20261214-093015" in the names below. It is built from local date and time, so the
// digits don't depend on the machine's time zone.
const QDateTime pastedAt(QDate(2026, 12, 14), QTime(9, 30, 15));

//! The text `prepare` fails with; empty when it succeeds.
QString failureOf(const PastedImage::Clip &clip, int sequence = 1)
{
    // The payload is dropped because the callers want the message alone. An exception of another
    // type is not caught and so can't pass for a success.
    try {
        (void)PastedImage::prepare(clip, sequence, pastedAt);
    } catch (const AttachmentSourceError &error) {
        return error.message();
    }
    return {};
}

} // namespace

// What a paste into the composer takes from the clipboard, and the payload each pasted image becomes.
class TstPastedImage : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void takesOnlyAClipboardOfImages_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<bool>("withImageObject");
        QTest::addColumn<std::optional<QStringList>>("types");
        QTest::newRow("PNG bytes") << QStringList{u"image/png"_s} << false
                                   << std::optional(QStringList{u"image/png"_s});
        // The HTML that comes with the image does not count as text here; the JPEG is still taken.
        QTest::newRow("a browser's Copy Image")
            << QStringList{u"text/html"_s, u"image/jpeg"_s} << false << std::optional(QStringList{u"image/jpeg"_s});
        QTest::newRow("Qt's image object") << QStringList{} << true << std::optional(QStringList{qtImage});
        // Plain text or a link beside the image gives an empty optional, which means the paste is
        // not an image paste at all. That is different from a list without entries.
        QTest::newRow("image with text") << QStringList{u"image/png"_s, u"text/plain"_s} << false
                                         << std::optional<QStringList>();
        QTest::newRow("image with a link")
            << QStringList{u"image/png"_s, u"text/uri-list"_s} << false << std::optional<QStringList>();
        QTest::newRow("only text") << QStringList{u"text/plain"_s} << false << std::optional<QStringList>();
    }
    void takesOnlyAClipboardOfImages()
    {
        QFETCH(QStringList, formats);
        QFETCH(bool, withImageObject);
        QFETCH(std::optional<QStringList>, types);
        QMimeData clipboard;
        for (const QString &format : formats) {
            // Links go through setUrls, which writes the text/uri-list format itself. The other
            // formats get filler that is no valid image, so the outcome rests on which formats are
            // offered and not on their contents.
            if (format == u"text/uri-list")
                clipboard.setUrls({QUrl(u"https://example.com/a.png"_s)});
            else
                clipboard.setData(format, format == u"text/plain" ? "caption" : "bytes");
        }
        if (withImageObject)
            clipboard.setImageData(SampleImages::picture(8, 8));
        QCOMPARE(PastedImage::imageTypes(clipboard), types);
        const auto clips = PastedImage::take(clipboard);
        // The two functions must agree: take yields clips exactly where imageTypes yields a list.
        QCOMPARE(clips.has_value(), types.has_value());
        if (clips && withImageObject)
            QCOMPARE(clips->first().image.size(), QSize(8, 8));
    }

    void preparesNamedPayloads()
    {
        const QByteArray png = SampleImages::encoded(SampleImages::picture(16, 12), "png");
        const ImagePayload first
            = PastedImage::prepare({.type = u"image/png"_s, .data = png, .image = {}}, 1, pastedAt);
        QCOMPARE(first.fileName, u"pasted-20261214-093015-1.png"_s);
        QCOMPARE(first.mimeType, u"image/png"_s);
        // The PNG must come through byte for byte, without being encoded again.
        QCOMPARE(first.data, png);

        // Qt's image object goes up as PNG; the number follows the paste's sequence.
        const ImagePayload object
            = PastedImage::prepare({.type = qtImage, .data = {}, .image = SampleImages::picture(16, 12)}, 2, pastedAt);
        QCOMPARE(object.fileName, u"pasted-20261214-093015-2.png"_s);
        QCOMPARE(object.mimeType, u"image/png"_s);

        // Shown under this name until it is ready.
        QCOMPARE(PastedImage::source({.type = u"image/png"_s, .data = png, .image = {}}, 1).name, u"Pasted image"_s);

        // TIFF is the case where the format changes on the way: the payload's name ends in ".jpg",
        // while the number 3 still follows the sequence passed in.
        const QByteArray tiff = SampleImages::encoded(SampleImages::picture(16, 12), "tiff");
        QCOMPARE(PastedImage::prepare({.type = u"image/tiff"_s, .data = tiff, .image = {}}, 3, pastedAt).fileName,
                 u"pasted-20261214-093015-3.jpg"_s);
    }

    void tellsWhyAnImageCannotGo()
    {
        // Three causes share one message: no bytes, bytes that don't decode, and a null image
        // object. The second shows that prepare checks a PNG even though it would send it
        // unchanged.
        const QString unreadable = u"Couldn’t read the pasted image. Try copying it again."_s;
        QCOMPARE(failureOf({.type = u"image/png"_s, .data = {}, .image = {}}), unreadable);
        QCOMPARE(failureOf({.type = u"image/png"_s, .data = "not an image", .image = {}}), unreadable);
        QCOMPARE(failureOf({.type = qtImage, .data = {}, .image = {}}), unreadable);

        // A PNG goes as it is, so one past the limit is refused under its pasted name.
        QByteArray huge = SampleImages::encoded(SampleImages::picture(4, 4), "png");
        // The zeros follow a complete small PNG, so the data still starts as a readable image and
        // fails for its size instead. It comes to just over 27,262,976 bytes, or 27.3 MB in
        // decimal units; the 26.2 MB expected below is what 25 × 1024 × 1024 bytes amount to.
        huge.append(QByteArray(qsizetype(26) * 1024 * 1024, '\0'));
        const QString tooLarge = failureOf({.type = u"image/png"_s, .data = huge, .image = {}}, 4);
        QVERIFY2(tooLarge.contains(u"pasted-20261214-093015-4.png"_s), qPrintable(tooLarge));
        QVERIFY2(tooLarge.contains(u"26.2 MB"_s), qPrintable(tooLarge));
    }
};

static const Kestrio::Testing::Registration<TstPastedImage> registeredPastedImage{"PastedImage"};
#include "tst_PastedImage.moc"

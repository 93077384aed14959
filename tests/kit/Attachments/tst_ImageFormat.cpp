/*
 * Checks how an image's format is recognised from its leading bytes and how a photo's base file
 * name is built from a time and an index. Each _data slot fills a table, and Qt Test runs the slot
 * of the same name once per row, comparing the result with the expected column. Bytes that match
 * no known signature must give an empty optional, not a default format.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/ImageFormat.h"
#include "QuorvelKit/Attachments/PhotoFileName.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Quorvel::ImageFormat;

using OptionalFormat = std::optional<ImageFormat>;
Q_DECLARE_METATYPE(OptionalFormat)

namespace {

//! The signature followed by filler up to `size` bytes.
QByteArray startingWith(const QByteArray &signature, qsizetype size = 16)
{
    // The lower bound of 0 matters when the signature is longer than `size`: it is then returned
    // whole, never cut. "GIF87a" with the default size gets 10 filler bytes.
    return signature + QByteArray(std::max<qsizetype>(size - signature.size(), 0), '\x01');
}

} // namespace

class TstImageFormat : public QObject {
    Q_OBJECT

private slots:
    void recognisesImagesByTheirFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<OptionalFormat>("format");

        const OptionalFormat png = ImageFormat{u"image/png"_s, u"png"_s, true};
        const OptionalFormat jpeg = ImageFormat{u"image/jpeg"_s, u"jpg"_s, true};
        const OptionalFormat gif = ImageFormat{u"image/gif"_s, u"gif"_s, true};
        const OptionalFormat heic = ImageFormat{u"image/heic"_s, u"heic"_s, false};
        QTest::newRow("png, whatever follows") << startingWith("\x89PNG") << png;
        QTest::newRow("jpeg") << startingWith("\xFF\xD8\xFF\xE0") << jpeg;
        // Three signature bytes plus 8 of filler make 11, one below the minimum that the next row
        // accepts.
        QTest::newRow("jpeg of 11 bytes is too short") << startingWith("\xFF\xD8\xFF", 11) << OptionalFormat();
        QTest::newRow("jpeg of 12 bytes") << startingWith("\xFF\xD8\xFF", 12) << jpeg;
        QTest::newRow("gif87a") << startingWith("GIF87a") << gif;
        QTest::newRow("gif89a") << startingWith("GIF89a") << gif;
        QTest::newRow("webp") << startingWith("RIFF\x10\x10\x10\x10WEBP")
                              << OptionalFormat(ImageFormat{u"image/webp"_s, u"webp"_s, true});
        QTest::newRow("a wave sound is no webp") << startingWith("RIFF\x10\x10\x10\x10WAVE") << OptionalFormat();
        // The explicit length of 12 is needed because the data starts with NUL bytes, which would
        // end a plain C string at once. The literal is split since 'f' is a hex digit and would
        // otherwise be read as part of the \x18 escape.
        QTest::newRow("heic brand") << startingWith(QByteArray("\0\0\0\x18"
                                                               "ftypheic",
                                                               12))
                                    << heic;
        QTest::newRow("a movie passes for heic") << startingWith(QByteArray("\0\0\0\x20"
                                                                            "ftypisom",
                                                                            12))
                                                 << heic;
        QTest::newRow("nothing known") << startingWith("%PDF-1.7") << OptionalFormat();
        // Built without the helper, which would pad it to 16 bytes.
        QTest::newRow("empty") << QByteArray() << OptionalFormat();
    }
    void recognisesImagesByTheirFirstBytes()
    {
        QFETCH(QByteArray, data);
        QTEST(ImageFormat::sniff(data), "format");
    }

    void namesPhotosByLocalTimeAndPosition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << u"photo-20261214-173015-1"_s;
        // The index counts from 0 but the name counts from 1, without zero padding, so 9 becomes
        // "-10".
        QTest::newRow("tenth") << 9 << u"photo-20261214-173015-10"_s;
    }
    void namesPhotosByLocalTimeAndPosition()
    {
        QFETCH(int, index);
        // Half past five in the afternoon, local time: the hour is written 00–23.
        const QDateTime moment(QDate(2026, 12, 14), QTime(17, 30, 15));
        QTEST(Quorvel::photoFileBaseName(moment, index), "name");
    }
};

static const Kestrio::Testing::Registration<TstImageFormat> registeredImageFormat{"ImageFormat"};
#include "tst_ImageFormat.moc"

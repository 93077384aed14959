/*
 * Calls AttachmentMedia and localFileName with plain values and compares what comes back, with no
 * files or network involved. The clock and file name checks take their rows from the matching
 * _data slots; the duration, inline and byte limits are tested directly. An empty optional means
 * that there is no usable text or duration, or no fallback extension.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/AttachmentFileName.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <QTest>

#include <limits>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

Attachment attachment(const QString &mimeType, qint64 size, const QString &name = {})
{
    Attachment made;
    made.mimeType = mimeType;
    made.size = size;
    made.name = name;
    return made;
}

} // namespace

// The playing time of voice messages and videos, which of them play inside a message, and the name
// an attachment is stored under.
class TstAttachmentMedia : public QObject {
    Q_OBJECT

private slots:
    void clockTexts_data()
    {
        QTest::addColumn<std::optional<double>>("seconds");
        QTest::addColumn<std::optional<QString>>("text");
        // A row's values must have exactly the type of their column, so the literal is wrapped in
        // an optional.
        const auto text = [](const char *value) { return std::optional(QString::fromLatin1(value)); };
        QTest::newRow("zero") << std::optional(0.0) << text("0:00");
        // Seconds are cut off, not rounded: 59.999 gives 0:59, where rounding would give 1:00.
        QTest::newRow("fraction dropped") << std::optional(59.999) << text("0:59");
        QTest::newRow("a minute and one") << std::optional(61.0) << text("1:01");
        QTest::newRow("last under an hour") << std::optional(3599.5) << text("59:59");
        QTest::newRow("an hour") << std::optional(3600.0) << text("1:00:00");
        // 3725 is 1 × 3600 + 2 × 60 + 5. Minutes get two digits once there are hours, while the
        // leading number is never padded.
        QTest::newRow("hours unpadded") << std::optional(3725.0) << text("1:02:05");
        QTest::newRow("ten hours") << std::optional(36000.0) << text("10:00:00");
        QTest::newRow("negative") << std::optional(-1.0) << std::optional<QString>();
        QTest::newRow("infinite") << std::optional(std::numeric_limits<double>::infinity()) << std::optional<QString>();
        QTest::newRow("not a number") << std::optional(std::numeric_limits<double>::quiet_NaN())
                                      << std::optional<QString>();
        // Finite, but far beyond a 64-bit integer; converting such a double would be undefined
        // behaviour, so there is no text.
        QTest::newRow("too large for whole seconds") << std::optional(1e300) << std::optional<QString>();
        QTest::newRow("none") << std::optional<double>() << std::optional<QString>();
    }
    void clockTexts()
    {
        QFETCH(std::optional<double>, seconds);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(AttachmentMedia::clock(seconds), text);
    }

    void usableDurations()
    {
        QCOMPARE(AttachmentMedia::usableDuration(0.5), std::optional(0.5));
        // A usable duration is finite and above zero. NaN needs care, as it compares false with
        // every number and slips past a plain "not above zero" test written as value <= 0.
        for (const double unusable :
             {0.0, -3.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            QCOMPARE(AttachmentMedia::usableDuration(unusable), std::optional<double>());
        QCOMPARE(AttachmentMedia::usableDuration(std::nullopt), std::optional<double>());
    }

    void inlineLimits()
    {
        const qint64 video = AttachmentMedia::inlineVideoMaxBytes;
        const qint64 audio = AttachmentMedia::inlineAudioMaxBytes;
        // Written out as numbers so that a changed constant is noticed: 90 × 1,048,576 and 25 ×
        // 1,048,576 bytes.
        QCOMPARE(video, 94'371'840);
        QCOMPARE(audio, 26'214'400);
        // Letter case and parameters after the semicolon don't matter to the type, and a size
        // exactly at the limit still counts; one byte more does not.
        QVERIFY(AttachmentMedia::isInlineVideo(attachment(u"VIDEO/MP4; codecs=avc1"_s, video)));
        QVERIFY(!AttachmentMedia::isInlineVideo(attachment(u"video/mp4"_s, video + 1)));
        QVERIFY(AttachmentMedia::isInlineAudio(attachment(u"audio/mpeg"_s, audio)));
        QVERIFY(!AttachmentMedia::isInlineAudio(attachment(u"audio/mpeg"_s, audio + 1)));
        QVERIFY(!AttachmentMedia::isInlineAudio(attachment(u"video/mp4"_s, 10)));
    }

    void localFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("fallback");
        QTest::addColumn<QString>("stored");
        const std::optional<QString> none;
        // Each slash becomes an underscore, which gives ".._.._etc_passwd", and then the leading
        // dots go.
        QTest::newRow("path climbing") << u"../../etc/passwd"_s << none << u"_.._etc_passwd"_s;
        // The blanks are trimmed first, which brings the dot to the front, where it is dropped.
        QTest::newRow("dot file with blanks") << u"  .env  "_s << none << u"env"_s;
        QTest::newRow("empty") << QString() << std::optional(u"png"_s) << u"attachment.png"_s;
        // Nothing is left once the leading dots are gone, so the name is treated like an empty
        // one.
        QTest::newRow("three dots") << u"..."_s << std::optional(u"png"_s) << u"attachment.png"_s;
        QTest::newRow("fallback trimmed") << u"report"_s << std::optional(u" pdf "_s) << u"report.pdf"_s;
        // The fallback is used only for a name without an extension of its own, whose case is
        // kept.
        QTest::newRow("own extension kept") << u"photo.JPG"_s << std::optional(u"jpeg"_s) << u"photo.JPG"_s;
        QTest::newRow("reserved characters") << u"a:b?c*.txt"_s << none << u"a_b_c_.txt"_s;
        QTest::newRow("line breaks and controls") << u"a\nb\u0007c\u2028d.txt"_s << none << u"a_b_c_d.txt"_s;
        // Format characters that reorder or hide part of a name; the joiners that emoji and some
        // scripts need stay.
        QTest::newRow("right-to-left override") << u"report\u202Efdp.exe"_s << none << u"report_fdp.exe"_s;
        QTest::newRow("isolates and marks") << u"a\u2066b\u2069c\u200Ed\u061C.txt"_s << none << u"a_b_c_d_.txt"_s;
        QTest::newRow("zero width space") << u"setup\u200B.pdf"_s << none << u"setup_.pdf"_s;
        QTest::newRow("byte order mark") << u"\uFEFFnotes.txt"_s << none << u"_notes.txt"_s;
        QTest::newRow("soft hyphen") << u"in\u00ADvoice.pdf"_s << none << u"in_voice.pdf"_s;
        // U+200D and U+200C are format characters too, but replacing them would break the emoji
        // apart and change how the word is written.
        QTest::newRow("joiners stay") << u"\U0001F468\u200D\U0001F469 \u0645\u06CC\u200C\u062E.png"_s << none
                                      << u"\U0001F468\u200D\U0001F469 \u0645\u06CC\u200C\u062E.png"_s;
        // A dot with nothing after it is no extension, so the fallback is added behind it and both
        // dots stay.
        QTest::newRow("ends in a dot") << u"notes."_s << std::optional(u"txt"_s) << u"notes..txt"_s;
        // 196 + 4 makes 200 characters; the last 120 are 116 times "x" and ".mov", so the
        // extension survives the cut.
        const QString longName = QString(196, u'x') + u".mov"_s;
        QTest::newRow("long ASCII keeps its last 120") << longName << none << longName.right(120);
        // U+65E5 takes three bytes in UTF-8: 70 × 3 = 210 bytes, which is under 255, so the name
        // stays whole.
        const QString threeBytes = QString(70, QChar(0x65E5));
        QTest::newRow("over 180 bytes, under 120 characters") << threeBytes << none << threeBytes;
    }
    void localFileNames()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, fallback);
        QFETCH(QString, stored);
        QCOMPARE(localFileName(attachment(u"application/octet-stream"_s, 1, name), fallback), stored);
    }

    // 120 family emoji of 25 UTF-8 bytes each would make a name no file system takes: it is cut to
    // 255 bytes from the front, keeping the extension.
    void namesFitAFileSystem()
    {
        // Four emoji of 4 bytes and three joiners of 3 bytes make the 25.
        QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;
        QString name;
        for (int index = 0; index < 130; ++index)
            name += family;
        name += u".png"_s;
        const QString stored = localFileName(attachment(u"image/png"_s, 1, name));
        QVERIFY(stored.toUtf8().size() <= 255);
        QVERIFY(stored.endsWith(family + u".png"_s));
        // With ".png" taking 4 bytes, ten families fit: 10 × 25 + 4 = 254. A cut inside a family
        // would leave a fragment at the front and fail here.
        QVERIFY(stored.startsWith(family));
    }
};

static const Kestrio::Testing::Registration<TstAttachmentMedia> registeredAttachmentMedia{"AttachmentMedia"};
#include "tst_AttachmentMedia.moc"

/*
 * Pins down the rules a file must pass before it is uploaded: which content types are accepted,
 * how large each may be, how a type is derived from name and declaration, how names are shortened,
 * and how refusals are worded. The functions under test take plain values, so no transport or
 * set-up is needed. Most cases sit in data tables with one row per rule or boundary. The verdict
 * is a variant, which needs a metatype declaration to serve as a table column and its own toString
 * to be readable when a comparison fails.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Attachments/UploadPolicy.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace UploadPolicy = Quorvel::UploadPolicy;

using OptionalText = std::optional<QString>;
Q_DECLARE_METATYPE(UploadPolicy::Check)

namespace QTest {

// Qt Test calls this to print both sides of a failed comparison and releases the result with
// delete[], so the text must come from qstrdup. The specialisation has to appear before the first
// comparison that uses it.
template<>
char *toString(const UploadPolicy::Check &check)
{
    return std::visit(
        [](const auto &verdict) -> char * {
            using T = std::decay_t<decltype(verdict)>;
            // The decay above is needed because `verdict` is a const reference, which would match
            // none of these types. The last branch catches whatever is left, so an alternative
            // added to the variant would print as "unsupportedType" until it gets its own branch.
            if constexpr (std::is_same_v<T, UploadPolicy::TooLarge>)
                return qstrdup(qPrintable(u"tooLarge(%1, %2)"_s.arg(verdict.sizeBytes).arg(verdict.maxBytes)));
            else if constexpr (std::is_same_v<T, UploadPolicy::Ok>)
                return qstrdup("ok");
            else if constexpr (std::is_same_v<T, UploadPolicy::Empty>)
                return qstrdup("empty");
            else
                return qstrdup("unsupportedType");
        },
        check);
}

} // namespace QTest

class TstUploadPolicy : public QObject {
    Q_OBJECT

private slots:
    void judgesTypeThenEmptinessThenSize_data()
    {
        QTest::addColumn<OptionalText>("contentType");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<UploadPolicy::Check>("verdict");

        const UploadPolicy::Check ok = UploadPolicy::Ok{};
        QTest::newRow("no type") << OptionalText() << qint64(10)
                                 << UploadPolicy::Check(UploadPolicy::UnsupportedType{});
        QTest::newRow("octet-stream") << OptionalText(u"application/octet-stream"_s) << qint64(10)
                                      << UploadPolicy::Check(UploadPolicy::UnsupportedType{});
        // Breaks two rules at once to fix the order of the checks: the type is reported, not the
        // emptiness.
        QTest::newRow("no type and empty: the type first")
            << OptionalText() << qint64(0) << UploadPolicy::Check(UploadPolicy::UnsupportedType{});
        QTest::newRow("empty png") << OptionalText(u"image/png"_s) << qint64(0)
                                   << UploadPolicy::Check(UploadPolicy::Empty{});
        // Matching ignores surrounding spaces, case and anything from the semicolon on, so this
        // counts as image/jpeg.
        QTest::newRow("parameters, spaces and capitals")
            << OptionalText(u"  Image/JPEG ; charset=binary"_s) << qint64(5) << ok;
        // Limits are inclusive: 94,371,840 bytes (90 × 1024 × 1024) pass and one more fails.
        // TooLarge holds the actual size first, then the limit.
        QTest::newRow("video at its limit") << OptionalText(u"video/mp4"_s) << qint64(94'371'840) << ok;
        QTest::newRow("video past its limit") << OptionalText(u"video/mp4"_s) << qint64(94'371'841)
                                              << UploadPolicy::Check(UploadPolicy::TooLarge{94'371'841, 94'371'840});
        QTest::newRow("image at the limit") << OptionalText(u"image/png"_s) << qint64(26'214'400) << ok;
        QTest::newRow("image past the limit") << OptionalText(u"image/png"_s) << qint64(26'214'401)
                                              << UploadPolicy::Check(UploadPolicy::TooLarge{26'214'401, 26'214'400});
        QTest::newRow("audio under the general limit")
            << OptionalText(u"audio/mpeg"_s) << qint64(26'214'401)
            << UploadPolicy::Check(UploadPolicy::TooLarge{26'214'401, 26'214'400});
        // Well below the video limit, so this fails only if the general limit of 26,214,400 (25 ×
        // 1024 × 1024) applies.
        QTest::newRow("pdf under the general limit")
            << OptionalText(u"application/pdf"_s) << qint64(30'000'000)
            << UploadPolicy::Check(UploadPolicy::TooLarge{30'000'000, 26'214'400});
        QTest::newRow("unsupported video type")
            << OptionalText(u"video/x-msvideo"_s) << qint64(10) << UploadPolicy::Check(UploadPolicy::UnsupportedType{});
    }
    void judgesTypeThenEmptinessThenSize()
    {
        QFETCH(OptionalText, contentType);
        QFETCH(qint64, size);
        QTEST(UploadPolicy::check(contentType, size), "verdict");
    }

    void givesVideosTheirOwnLimit()
    {
        QCOMPARE(UploadPolicy::maxBytes(u"VIDEO/WEBM"_s), 94'371'840);
        // A refused video type still gets the video limit, so a value from maxBytes doesn't mean
        // that the type is accepted.
        QCOMPARE(UploadPolicy::maxBytes(u"video/x-msvideo"_s), 94'371'840);
        QCOMPARE(UploadPolicy::maxBytes(u"image/heic"_s), 26'214'400);
        QVERIFY(!UploadPolicy::isAllowed(u"video/x-msvideo"_s));
    }

    void resolvesTheContentType_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<OptionalText>("declared");
        QTest::addColumn<OptionalText>("resolved");

        // The declared type is consulted only when the extension settles nothing.
        QTest::newRow("the extension wins, in any case")
            << u"Clip.MOV"_s << OptionalText(u"application/octet-stream"_s) << OptionalText(u"video/quicktime"_s);
        QTest::newRow("declared with a parameter")
            << u"notes"_s << OptionalText(u"Text/Plain; charset=utf-8"_s) << OptionalText(u"text/plain"_s);
        QTest::newRow("m4a by extension")
            << u"voice.m4a"_s << OptionalText(u"audio/x-m4a"_s) << OptionalText(u"audio/mp4"_s);
        // Without an extension the declared type is kept as it is, not mapped to audio/mp4 as in
        // the row above.
        QTest::newRow("x-m4a only declared")
            << u"voice"_s << OptionalText(u"audio/x-m4a"_s) << OptionalText(u"audio/x-m4a"_s);
        QTest::newRow("heif") << u"IMG_0001.heif"_s << OptionalText() << OptionalText(u"image/heic"_s);
        QTest::newRow("setup.exe") << u"setup.exe"_s << OptionalText() << OptionalText();
        // Were ".pdf" taken for an extension, the result would be application/pdf. The declared
        // type is not a supported one, so it is dropped instead of being passed through.
        QTest::newRow("a dot file has no extension")
            << u".pdf"_s << OptionalText(u"application/x-foo"_s) << OptionalText();
    }
    void resolvesTheContentType()
    {
        QFETCH(QString, fileName);
        QFETCH(OptionalText, declared);
        QTEST(UploadPolicy::contentType(fileName, declared), "resolved");
    }

    void cleansFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");

        const QString letters300(300, u'a');
        const QString emoji = u"😀"_s;
        QTest::newRow("trimmed") << u"  report.pdf\n"_s << u"report.pdf"_s;
        QTest::newRow("blank gives the fallback") << u"   "_s << u"file"_s;
        QTest::newRow("255 units unchanged") << QString(255, u'b') << QString(255, u'b');
        // The stem gives way, not the extension: 251 letters plus the 4 units of ".pdf" make
        // exactly 255.
        QTest::newRow("long with extension") << letters300 + u".pdf"_s << QString(251, u'a') + u".pdf"_s;
        QTest::newRow("long without extension") << letters300 << QString(255, u'a');
        // 250 letters and three emoji (two units each) make 256; the third emoji goes whole.
        QTest::newRow("emoji cut whole") << QString(250, u'a') + emoji + emoji + emoji
                                         << QString(250, u'a') + emoji + emoji;
        // The extension is never cut and the stem keeps at least one character, so this result is
        // 302 units long, beyond the usual 255.
        QTest::newRow("a 300-letter extension keeps one stem character")
            << u"name."_s + letters300 << u"n."_s + letters300;
    }
    void cleansFileNames()
    {
        QFETCH(QString, name);
        QTEST(UploadPolicy::sanitizedFileName(name, u"file"_s), "cleaned");
    }

    void wordsRefusalsWithTheFileName()
    {
        QCOMPARE(UploadPolicy::rejectionMessage(UploadPolicy::Empty{}, u"a.png"_s),
                 OptionalText(u"“a.png” looks empty (0 bytes) and can’t be uploaded."_s));
        // A "%2" in the file name must survive. Filling the message with chained arg() calls could
        // mistake it for a placeholder and replace it.
        QCOMPARE(UploadPolicy::rejectionMessage(UploadPolicy::UnsupportedType{}, u"%2.exe"_s),
                 OptionalText(u"“%2.exe” can’t be sent — this file type isn’t supported."_s));
        const OptionalText tooLarge
            = UploadPolicy::rejectionMessage(UploadPolicy::TooLarge{30'000'000, 26'214'400}, u"big.pdf"_s);
        // Only the fixed wording is checked, leaving the format of the two sizes open. Testing the
        // optional first keeps the later operands from dereferencing an empty one.
        QVERIFY(tooLarge && tooLarge->startsWith(u"“big.pdf” is "_s) && tooLarge->contains(u". The maximum is "_s));
        // An accepted file has no message at all, which is an empty optional and not an empty
        // string.
        QCOMPARE(UploadPolicy::rejectionMessage(UploadPolicy::Ok{}, u"a.png"_s), OptionalText());
    }
};

static const Kestrio::Testing::Registration<TstUploadPolicy> registeredUploadPolicy{"UploadPolicy"};
#include "tst_UploadPolicy.moc"

/*
 * Checks how pasted clipboard content is recognised as images and how the resulting files are
 * named. Two tests run from tables, one row at a time; the test for several items calls the policy
 * directly. An empty optional means the paste is not treated as an image, which is different from
 * an empty list. The file name test also changes the process-wide default locale and puts it back
 * afterwards.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Composer/ComposerPastePolicy.h"

#include <QTest>
#include <QTimeZone>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

// Which pastes into the composer are images, which type each is read from, and their file names.
class TstComposerPastePolicy : public QObject {
    Q_OBJECT

private slots:
    // The policy's own preference decides, not the order in which types are offered: PNG wins
    // although JPEG comes first. Plain text, a link or rich text beside the image makes the result
    // empty, while HTML does not.
    void typeOfOneItem_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<std::optional<QString>>("chosen");
        const auto qtImage = QString::fromLatin1(ComposerPastePolicy::qtImageType);
        QTest::newRow("JPEG then PNG gives PNG")
            << QStringList{u"image/jpeg"_s, u"image/png"_s} << std::optional(u"image/png"_s);
        QTest::newRow("image with plain text")
            << QStringList{u"image/png"_s, u"text/plain;charset=utf-8"_s} << std::optional<QString>();
        QTest::newRow("image with a link")
            << QStringList{u"text/uri-list"_s, u"image/png"_s} << std::optional<QString>();
        QTest::newRow("image with rich text") << QStringList{u"image/bmp"_s, u"text/rtf"_s} << std::optional<QString>();
        // A browser's Copy Image carries the image's markup too.
        QTest::newRow("image with HTML") << QStringList{u"text/html"_s, u"image/gif"_s}
                                         << std::optional(u"image/gif"_s);
        QTest::newRow("only Qt's image object") << QStringList{qtImage} << std::optional(qtImage);
        // Qt's image object is the last resort: a concrete image type is chosen ahead of it, even
        // one listed later.
        QTest::newRow("an unlisted image type before Qt's object")
            << QStringList{qtImage, u"image/x-canon-cr2"_s} << std::optional(u"image/x-canon-cr2"_s);
        QTest::newRow("no image") << QStringList{u"application/pdf"_s} << std::optional<QString>();
        QTest::newRow("no types") << QStringList{} << std::optional<QString>();
    }
    void typeOfOneItem()
    {
        QFETCH(QStringList, types);
        QFETCH(std::optional<QString>, chosen);
        QCOMPARE(ComposerPastePolicy::imageTypeIdentifier(types), chosen);
    }

    // Each item contributes one type, so the second item gives WebP and not TIFF as well. A single
    // item without an image empties the whole result, and so does having no items.
    void typesOfAllItems()
    {
        const QStringList png{u"image/png"_s};
        QCOMPARE(ComposerPastePolicy::imageTypeIdentifiers({png, {u"image/webp"_s, u"image/tiff"_s}}),
                 std::optional(QStringList({u"image/png"_s, u"image/webp"_s})));
        QCOMPARE(ComposerPastePolicy::imageTypeIdentifiers({png, {u"text/plain"_s}}), std::optional<QStringList>());
        QCOMPARE(ComposerPastePolicy::imageTypeIdentifiers({}), std::optional<QStringList>());
    }

    // Indexes below 1 become 1. The extension loses its dots and spaces and is lower-cased, so
    // ".JPG " ends up as "jpg"; if nothing remains, as with ". .", png is used.
    void pastedFileNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << u"png"_s << u"pasted-20261214-213015-1.png"_s;
        QTest::newRow("index 0 gives 1") << 0 << u"png"_s << u"pasted-20261214-213015-1.png"_s;
        QTest::newRow("index -1 gives 1") << -1 << u"gif"_s << u"pasted-20261214-213015-1.gif"_s;
        QTest::newRow("dots, spaces, capitals") << 12 << u".JPG "_s << u"pasted-20261214-213015-12.jpg"_s;
        QTest::newRow("no extension") << 2 << QString() << u"pasted-20261214-213015-2.png"_s;
        QTest::newRow("only dots") << 3 << u". ."_s << u"pasted-20261214-213015-3.png"_s;
    }
    void pastedFileNames()
    {
        QFETCH(int, index);
        QFETCH(QString, extension);
        QFETCH(QString, name);
        // Western digits and a 24-hour clock even in a language that writes neither.
        const QLocale previous;
        // A default-constructed QLocale copies the current default, so previous had to be taken
        // before this call to have something to restore.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // Building the date in the system time zone keeps its local time at 21:30:15 on whatever
        // machine runs the test, matching the 213015 in the expected names.
        const QDateTime date(QDate(2026, 12, 14), QTime(21, 30, 15), QTimeZone::systemTimeZone());
        QCOMPARE(ComposerPastePolicy::pastedImageFileName(date, index, extension), name);
        QLocale::setDefault(previous);
    }
};

static const Kestrio::Testing::Registration<TstComposerPastePolicy> registeredComposerPastePolicy{
    "ComposerPastePolicy"};
#include "tst_ComposerPastePolicy.moc"

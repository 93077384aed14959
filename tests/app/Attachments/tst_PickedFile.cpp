/*
 * Creates real files in a temporary folder and runs them through the two steps a picked file
 * takes: `inspect`, which accepts it or returns a refusal text, and `prepare`, which reads it
 * later and yields the payload or throws. Both steps are tested with empty, oversized and
 * irregular files, because a file can change between them. `readAtMost` and `rejectionNotice` are
 * also called directly. Expected messages come mostly from `ComposerStrings`, so the English texts
 * have to be in place before the tests run.
 */
#include "EnglishTexts.h"
#include "SampleImages.h"
#include "TestRegistry.h"

#include "Attachments/AttachmentSourceError.h"
#include "Attachments/PickedFile.h"
#include "Controls/ComposerStrings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ImagePayload;
using Kestrio::PendingSource;
namespace ComposerStrings = Kestrio::ComposerStrings;
namespace PickedFile = Kestrio::PickedFile;

class TstPickedFile : public QObject {
    Q_OBJECT

private:
    AppTest::EnglishTexts m_texts;
    // Shared by all tests of the class, so a file stays there for later tests unless one writes
    // the same name again.
    QTemporaryDir m_folder;

    //! A file of that name holding the bytes, or `size` bytes of a sparse file when given.
    QString write(const QString &name, const QByteArray &bytes, qint64 size = -1)
    {
        // Returns an empty path if the file cannot be opened. Truncating matters because two tests
        // write a `big.pdf` of different sizes into the same folder.
        QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(bytes);
        // Growing the file this way gives it a length of many megabytes without writing them. The
        // default of -1 leaves the length at that of the bytes.
        if (size >= 0)
            file.resize(size);
        return path;
    }

    //! The message `prepare` fails with; empty when it succeeds.
    static QString failureOf(const QString &path, const QString &name, const QString &type)
    {
        // Catches just the error type that carries a message for the agent. Another exception
        // would leave this helper and fail the test.
        try {
            (void)PickedFile::prepare(path, name, type);
        } catch (const Kestrio::AttachmentSourceError &error) {
            return error.message();
        }
        return {};
    }

private slots:
    // Has to come first: one test compares with literal English words, and the messages of the
    // others are built from the same texts.
    void initTestCase() { QVERIFY(m_texts.isInstalled()); }

    void checksAPickFromWhatTheFileSystemSays_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("acceptedAs");

        QTest::newRow("ok.pdf") << write(u"ok.pdf"_s, "%PDF-1.7 ok") << QString() << u"ok.pdf"_s;
        QTest::newRow("setup.exe") << write(u"setup.exe"_s, "MZ") << ComposerStrings::attachUnsupported(u"setup.exe"_s)
                                   << QString();
        QTest::newRow("an empty file") << write(u"empty.txt"_s, {}) << ComposerStrings::attachEmpty(u"empty.txt"_s)
                                       << QString();
        // The limit is 25 * 1024 * 1024 = 26,214,400 bytes, so this file exceeds it by the
        // smallest possible amount.
        QTest::newRow("one byte past the limit")
            << write(u"big.pdf"_s, "%PDF", 26'214'401)
            << ComposerStrings::attachTooLarge(u"big.pdf"_s, 26'214'401, 26'214'400) << QString();
        // The name is three spaces, which would leave a gap in the message, so the refusal speaks
        // of "file" instead.
        QTest::newRow("a name of blanks")
            << write(u"   "_s, "text") << ComposerStrings::attachUnsupported(u"file"_s) << QString();
    }
    void checksAPickFromWhatTheFileSystemSays()
    {
        QFETCH(QString, path);
        QFETCH(QString, refusal);
        QFETCH(QString, acceptedAs);
        // The variant holds either the accepted source or the refusal text. If the wrong one comes
        // back, the comparison fails against the empty column of that row.
        const std::variant<PendingSource, QString> inspected = PickedFile::inspect(path);
        if (const auto *source = std::get_if<PendingSource>(&inspected))
            QCOMPARE(source->name, acceptedAs);
        else
            QCOMPARE(std::get<QString>(inspected), refusal);
    }

    void refusesWhatIsNoRegularFile()
    {
        const QString fifo = m_folder.filePath(u"pipe.txt"_s);
        // `mkfifo` returns 0 on success. Without this check a failed call would leave a missing
        // file, which is also unreadable, and the test would pass for the wrong reason.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(std::get<QString>(PickedFile::inspect(fifo)), ComposerStrings::attachUnreadable(u"pipe.txt"_s));
        // Read later, it is refused without waiting for a writer that never comes.
        QCOMPARE(failureOf(fifo, u"pipe.txt"_s, u"text/plain"_s), ComposerStrings::attachUnreadable(u"pipe.txt"_s));
        QCOMPARE(PickedFile::readAtMost(fifo, 10), std::nullopt);
    }

    void readsNoMoreThanOneBytePastTheLimit()
    {
        const QString path = write(u"big.pdf"_s, "%PDF", 1000);
        // The one extra byte tells a caller that the file is over the limit without reading the
        // other 899. With a limit above the file's length, the full 1000 bytes come back.
        QCOMPARE(PickedFile::readAtMost(path, 100)->size(), 101);
        QCOMPARE(PickedFile::readAtMost(path, 5000)->size(), 1000);
    }

    // A small file under a large limit takes memory for what it holds, not for the limit.
    void holdsOnlyWhatTheFileHas()
    {
        const std::optional<QByteArray> bytes = PickedFile::readAtMost(write(u"tiny.txt"_s, "abc"), 26'214'400);
        QCOMPARE(bytes, std::optional(QByteArray("abc")));
        // The size would be 3 even if the whole limit had been reserved, so the capacity is what
        // has to be checked. A failure prints it.
        QVERIFY2(bytes->capacity() < 1024, QByteArray::number(bytes->capacity()));
    }

    void preparesWhatWasPicked()
    {
        const QByteArray png = SampleImages::encoded(SampleImages::picture(32, 24), "png");
        // A PNG goes through with its bytes, name and type untouched.
        QCOMPARE(PickedFile::prepare(write(u"shot.png"_s, png), u"shot.png"_s, u"image/png"_s),
                 (ImagePayload{png, u"shot.png"_s, u"image/png"_s}));

        const ImagePayload converted
            = PickedFile::prepare(write(u"IMG_0001.HEIC"_s, SampleImages::heic(SampleImages::picture(32, 24))),
                                  u"IMG_0001.HEIC"_s, u"image/heic"_s);
        // A conversion keeps the stem of the picked name and changes the extension to match the
        // new format, unlike the time-based names `ImagePayload::make` gives.
        QCOMPARE(converted.fileName, u"IMG_0001.jpg"_s);
        QCOMPARE(converted.mimeType, u"image/jpeg"_s);
        QVERIFY(converted.data.startsWith("\xFF\xD8\xFF"));
    }

    void refusesWhatChangedSinceThePick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // These files are written once, before the rows run. `removed.pdf` is deliberately never
        // created, which stands for a file deleted after the pick.
        write(u"empty.pdf"_s, {});
        write(u"large.pdf"_s, "%PDF", 30'000'000);
        QTest::newRow("removed") << u"removed.pdf"_s << ComposerStrings::attachUnreadable(u"removed.pdf"_s);
        QTest::newRow("now empty") << u"empty.pdf"_s << ComposerStrings::attachEmpty(u"empty.pdf"_s);
        QTest::newRow("now too large") << u"large.pdf"_s
                                       << ComposerStrings::attachTooLarge(u"large.pdf"_s, 30'000'000, 26'214'400);
    }
    void refusesWhatChangedSinceThePick()
    {
        QFETCH(QString, name);
        QTEST(failureOf(m_folder.filePath(name), name, u"application/pdf"_s), "message");
    }

    void aHeicThatIsNoPictureIsUnreadable()
    {
        // The `_ba` literal knows its own length, so the leading zero bytes are kept. The type and
        // name say HEIC while the content does not, so the failure comes from the conversion.
        const QString path = write(u"clip.heic"_s,
                                   "\0\0\0\x18"
                                   "ftypmp42 not a picture"_ba);
        QCOMPARE(failureOf(path, u"clip.heic"_s, u"image/heic"_s), ComposerStrings::attachUnreadable(u"clip.heic"_s));
    }

    void wordsThePicksRefusalsInOneNotice()
    {
        QCOMPARE(PickedFile::rejectionNotice({}), QString());
        QCOMPARE(PickedFile::rejectionNotice({u"First."_s}), u"First."_s);
        // The first refusal is quoted in full and the rest are counted: 3 - 1 = 2.
        QCOMPARE(PickedFile::rejectionNotice({u"First."_s, u"Second."_s, u"Third."_s}),
                 u"First. 2 more files were also skipped."_s);
    }
};

static const Kestrio::Testing::Registration<TstPickedFile> registeredPickedFile{"PickedFile"};
#include "tst_PickedFile.moc"

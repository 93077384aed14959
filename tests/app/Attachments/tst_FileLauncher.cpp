#include "TestRegistry.h"

#include "Attachments/FileLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::FileLauncher;

// A downloaded file opens in the desktop's viewer only when both its content and its name (by
// which the desktop picks the application) are something to look at; anything that could run shows
// its folder instead, and so does a file no application opens.
class TstFileLauncher : public QObject {
    Q_OBJECT

    //! A file of that name and content in the folder.
    static QString write(const QTemporaryDir &folder, const QString &fileName, const QByteArray &content)
    {
        QFile file(folder.filePath(fileName));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return QFileInfo(file).absoluteFilePath();
    }

private slots:
    void opensByContentAndName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opensDirectly");

        const QByteArray pdf("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
        const QByteArray zip("PK\x03\x04\x14\0\0\0", 8);
        QTest::newRow("pdf") << u"invoice.pdf"_s << pdf << true;
        QTest::newRow("png") << u"shot.png"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
        QTest::newRow("plain text") << u"notes.txt"_s << QByteArray("Hello, the tent arrived.\n") << true;
        QTest::newRow("zip") << u"logs.zip"_s << zip << true;
        // The content is refused.
        QTest::newRow("shell script named as a pdf")
            << u"invoice.pdf"_s << QByteArray("#!/bin/sh\nrm -rf ~\n") << false;
        QTest::newRow("program") << u"setup.txt"_s
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0",
                                               8)
                                 << false;
        QTest::newRow("desktop entry") << u"open.desktop"_s << QByteArray("[Desktop Entry]\nExec=sh\n") << false;
        QTest::newRow("web page") << u"page.html"_s << QByteArray("<!DOCTYPE html><html><script>") << false;
        // The content passes, the name does not: the desktop would run the file by its name.
        QTest::newRow("zip named as a Java archive") << u"app.jar"_s << zip << false;
        QTest::newRow("zip named as an Android package") << u"app.apk"_s << zip << false;
        QTest::newRow("pdf named as a desktop entry") << u"evil.desktop"_s << pdf << false;
        QTest::newRow("text named as a shell script") << u"run.sh"_s << QByteArray("echo hello\n") << false;
        QTest::newRow("text named as a python script") << u"tool.py"_s << QByteArray("print(1)\n") << false;
        QTest::newRow("png named as a program")
            << u"shot.exe"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
        QTest::newRow("pdf without an extension") << u"invoice"_s << pdf << false;
    }

    void opensByContentAndName()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, opensDirectly);

        QTemporaryDir folder;
        const QString file = write(folder, fileName, content);
        QList<QUrl> opened;
        const FileLauncher launcher([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        const FileLauncher::Outcome outcome = launcher.present(file);
        const QString expected = opensDirectly ? file : QFileInfo(folder.path()).absoluteFilePath();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(expected)});
        QCOMPARE(outcome, opensDirectly ? FileLauncher::Outcome::opened : FileLauncher::Outcome::folderShown);
    }

    // A file the desktop has no application for is shown in its folder, and says so.
    void aFileNothingOpensShowsItsFolder()
    {
        QTemporaryDir folder;
        const QString file = write(folder, u"notes.txt"_s, "Hello\n");
        QList<QUrl> opened;
        const FileLauncher launcher([&opened](const QUrl &url) {
            opened.append(url);
            return !url.toLocalFile().endsWith(u".txt"_s);
        });
        QCOMPARE(launcher.present(file), FileLauncher::Outcome::noApplication);
        QCOMPARE(
            opened,
            (QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(QFileInfo(folder.path()).absoluteFilePath())}));
    }
};

static const Kestrio::Testing::Registration<TstFileLauncher> registeredFileLauncher{"FileLauncher"};
#include "tst_FileLauncher.moc"

#include "TestRegistry.h"

#include "Attachments/FileLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::FileLauncher;

// A downloaded file opens in the desktop's viewer only when its content is something to look at;
// anything that could run shows its folder instead. The name plays no part.
class TstFileLauncher : public QObject {
    Q_OBJECT

private slots:
    void opensByContent_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opensDirectly");

        QTest::newRow("pdf") << u"invoice.pdf"_s << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n") << true;
        QTest::newRow("png") << u"shot.png"_s << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
        QTest::newRow("plain text") << u"notes.txt"_s << QByteArray("Hello, the tent arrived.\n") << true;
        QTest::newRow("zip") << u"logs.zip"_s << QByteArray("PK\x03\x04\x14\0\0\0", 8) << true;
        QTest::newRow("shell script named as a pdf")
            << u"invoice.pdf"_s << QByteArray("#!/bin/sh\nrm -rf ~\n") << false;
        QTest::newRow("program") << u"setup.txt"_s
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0",
                                               8)
                                 << false;
        QTest::newRow("desktop entry") << u"open.desktop"_s << QByteArray("[Desktop Entry]\nExec=sh\n") << false;
        QTest::newRow("web page") << u"page.html"_s << QByteArray("<!DOCTYPE html><html><script>") << false;
    }

    void opensByContent()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, opensDirectly);

        QTemporaryDir folder;
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QList<QUrl> opened;
        const FileLauncher launcher([&opened](const QUrl &url) { opened.append(url); });
        launcher.present(file.fileName());
        const QString expected
            = opensDirectly ? QFileInfo(file).absoluteFilePath() : QFileInfo(folder.path()).absoluteFilePath();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(expected)});
    }
};

static const Kestrio::Testing::Registration<TstFileLauncher> registeredFileLauncher{"FileLauncher"};
#include "tst_FileLauncher.moc"

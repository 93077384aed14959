#include "TestRegistry.h"

#include "Session/AttachmentDownloadRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AttachmentDownloadRegistry;

// Downloads of one workspace never surface in another: a reset cancels them and deletes their files.
class TstAttachmentDownloadRegistry : public QObject {
    Q_OBJECT

private slots:
    void resetCancelsDownloadsAndDeletesFiles()
    {
        QTemporaryDir folder;
        const QString root = folder.filePath(u"attachment-previews"_s);
        QVERIFY(QDir().mkpath(root + u"/left-over"_s));
        std::optional<QString> visible = u"c-1"_s;
        AttachmentDownloadRegistry registry(root, [&visible] { return visible; });
        QVERIFY(!QDir(root).exists()); // what an earlier run left is gone

        const auto ticket = registry.takeTicket(u"c-1"_s);
        const QString first = registry.makeDestinationFolder();
        QVERIFY(first != registry.makeDestinationFolder());
        QFile file(first + u"/report.pdf"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        int cancelled = 0;
        registry.track(ticket, [&cancelled] { ++cancelled; });
        QVERIFY(registry.isCurrent(ticket));
        visible = u"c-2"_s;
        QVERIFY(!registry.isCurrent(ticket));
        QVERIFY(!registry.isCurrent(registry.takeTicket(std::nullopt))); // an export never opens by itself

        registry.cancelAll();
        QCOMPARE(cancelled, 1);
        QCOMPARE(registry.runningCount(), 0);
        QVERIFY(!QFile::exists(file.fileName()));
        visible = u"c-1"_s;
        QVERIFY(!registry.isCurrent(ticket));
        // A download that started before the reset but registers after it is cancelled at once.
        registry.track(ticket, [&cancelled] { ++cancelled; });
        QCOMPARE(cancelled, 2);
        QCOMPARE(registry.runningCount(), 0);
    }
};

static const Kestrio::Testing::Registration<TstAttachmentDownloadRegistry> registration{"AttachmentDownloadRegistry"};
#include "tst_AttachmentDownloadRegistry.moc"

/*
 * Drives the registry directly, without network or center: tickets say which conversation a
 * download belongs to, tracking ties a way of cancelling to a ticket, and a reset ends every
 * ticket given out before it. The first test follows one ticket through a change of conversation
 * and a reset; the second points the registry at roots it must refuse. Both work on real folders,
 * because deletion and permissions are part of what is checked.
 */
#include "TestRegistry.h"

#include "Attachments/AttachmentDownloadRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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
        // Made before the registry, so that its constructor finds something to clear away.
        QVERIFY(QDir().mkpath(root + u"/left-over"_s));
        std::optional<QString> visible = u"c-1"_s;
        // The variable is captured by reference, so later assignments to it change what the
        // registry sees.
        AttachmentDownloadRegistry registry(root, [&visible] { return visible; });
        QVERIFY(!QDir(root).exists()); // what an earlier run left is gone

        const auto ticket = registry.takeTicket(u"c-1"_s);
        // The constructor removed the root, so this call has to create the root as well as the
        // folder in it.
        const std::optional<QString> first = registry.makeDestinationFolder();
        QVERIFY(first);
        // A second call must give another folder, so that two files of the same name can't
        // collide.
        QVERIFY(first != registry.makeDestinationFolder());
        // The mask 0x7777 takes in the owner, user, group and other bits. Qt reports the rights of
        // the current user separately from the owner's; here they are the same person, so both
        // sets are expected and group and others get nothing.
        for (const QString &made : {root, *first})
            QCOMPARE(QFile::permissions(made) & 0x7777,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                         | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QFile file(*first + u"/report.pdf"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        int cancelled = 0;
        registry.track(ticket, [&cancelled] { ++cancelled; });
        QVERIFY(registry.isCurrent(ticket));
        visible = u"c-2"_s;
        // The ticket is still tracked and not cancelled; it merely isn't current while another
        // conversation is visible.
        QVERIFY(!registry.isCurrent(ticket));
        QVERIFY(!registry.isCurrent(registry.takeTicket(std::nullopt))); // an export never opens by itself

        // The visible conversation is "c-2" here, so the reset must reach downloads of
        // conversations that aren't on screen too.
        registry.cancelAll();
        QCOMPARE(cancelled, 1);
        QCOMPARE(registry.runningCount(), 0);
        QVERIFY(!QFile::exists(file.fileName()));
        // Shows the ticket's own conversation again, so that only the reset can be the reason why
        // it is no longer current.
        visible = u"c-1"_s;
        QVERIFY(!registry.isCurrent(ticket));
        // A download that started before the reset but registers after it is cancelled at once.
        registry.track(ticket, [&cancelled] { ++cancelled; });
        QCOMPARE(cancelled, 2);
        QCOMPARE(registry.runningCount(), 0);
        // The same rule for the other way of tracking: an outdated ticket gets a token whose stop
        // has already been requested.
        QVERIFY(registry.trackStop(ticket).stop_requested());

        // A download that runs on a stop token: stopped by its own cancel, and by a reset.
        for (const bool reset : {false, true}) {
            // Taken anew in each round, after the last reset, since an older ticket would be
            // stopped from the beginning. A ticket without a conversation is never current, but it
            // can be tracked and cancelled like others.
            const auto running = registry.takeTicket(std::nullopt);
            const std::stop_token stop = registry.trackStop(running);
            QVERIFY(!stop.stop_requested());
            if (reset)
                registry.cancelAll();
            else
                registry.cancel(running);
            QVERIFY(stop.stop_requested());
            QCOMPARE(registry.runningCount(), 0);
        }
    }

    void refusesARootThatIsNotTheUsersOwn_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("symbolic link to a folder") << true;
        QTest::newRow("folder of another user") << false;
    }
    void refusesARootThatIsNotTheUsersOwn()
    {
        QFETCH(bool, link);
        QTemporaryDir folder;
        const QString target = folder.filePath(u"elsewhere"_s);
        QVERIFY(QDir().mkpath(target));
        // A marker file: if the registry emptied the folder at any point, the listing at the end
        // would show it.
        QFile kept(target + u"/kept.txt"_s);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        // The foreign folder is used directly as the root; the link case replaces this with a link
        // that leads to the same folder.
        QString root = target;
        if (link) {
            root = folder.filePath(u"attachment-previews"_s);
            QVERIFY(QFile::link(target, root));
        } else if (::getuid() != 0 || ::chown(QFile::encodeName(target).constData(), 65534, 65534) != 0) {
            // Reached when the test doesn't run as the superuser, or when `chown` fails. The `||`
            // keeps `chown` from being tried without the rights.
            QSKIP("only the superuser can give a folder to another user");
        }

        // Construction, making a folder and a reset are the three moments at which the registry
        // would touch its root, so all three happen before the target is listed.
        AttachmentDownloadRegistry registry(root, [] { return std::nullopt; });
        QCOMPARE(registry.makeDestinationFolder(), std::nullopt);
        registry.cancelAll();
        // Nothing was made or deleted where the root leads.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"kept.txt"_s});
    }
};

static const Kestrio::Testing::Registration<TstAttachmentDownloadRegistry> registeredAttachmentDownloadRegistry{
    "AttachmentDownloadRegistry"};
#include "tst_AttachmentDownloadRegistry.moc"

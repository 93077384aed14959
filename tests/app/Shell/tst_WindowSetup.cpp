/*
 * Checks that a window size passes from one WindowSetup to the next through a shared QSettings
 * file, and that a size below the minimum is not given back.
 */
#include "Shell/WindowSetup.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

using Kestrio::WindowSetup;

// Holds the window to its default size the first time and to the agent's size afterwards.
class TstWindowSetup : public QObject {
    Q_OBJECT

private slots:
    void opensAtTheDefaultOnceThenAtTheRememberedSize()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        {
            // The scope ends this object before the second is made, so 1000 by 700 can only come
            // from the settings.
            WindowSetup first(settings);
            QCOMPARE(first.initialSize(), QSize(1200, 800));
            first.remember(QSize(1000, 700));
        }
        WindowSetup second(settings);
        QCOMPARE(second.initialSize(), QSize(1000, 700));
        // Both sides are under the minimum, so 400 by 300 comes back as 900 by 600.
        second.remember(QSize(400, 300));
        QCOMPARE(second.initialSize(), QSize(900, 600));
        QCOMPARE(QSize(WindowSetup::minimumWidth(), WindowSetup::minimumHeight()), QSize(900, 600));
    }
};

static const Kestrio::Testing::Registration<TstWindowSetup> registeredWindowSetup{"WindowSetup"};
#include "tst_WindowSetup.moc"

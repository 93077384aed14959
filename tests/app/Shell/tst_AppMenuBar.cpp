/*
 * Checks the main window's menu from outside, finding actions by object name and pressing their
 * shortcuts. Each test builds a signed-out window of its own and ends by requiring that its QML
 * raised no warnings. The command center is shared by the whole process, so the test that
 * registers an inbox there also takes it out again.
 */
#include "Controls/CommandCenter.h"
#include "Shell/QuickStyle.h"
#include "SignedOutWindow.h"
#include "TestRegistry.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using Kestrio::CommandCenter;

namespace {

// A QCoro task starts running when it is called, so the count goes up at once. The number must
// outlive the call, since only its address is passed.
QCoro::Task<> countRefresh(int *refreshes)
{
    ++*refreshes;
    co_return;
}

} // namespace

// Holds the window's menu commands to the screens registered with the command center.
class TstAppMenuBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }

    void commandsFollowTheScreensOnDisplay()
    {
        AppTest::SignedOutWindow shown;
        QQuickWindow *window = shown.window;
        if (!window)
            QFAIL("the main window did not show");
        const auto enabled = [window](const char *name) {
            // A missing action reads as disabled too. The checks that refresh, settings and
            // nextConversation become enabled later prove that those names exist.
            const auto *action = window->findChild<QObject *>(QString::fromLatin1(name));
            return action && action->property("enabled").toBool();
        };
        QVERIFY(!enabled("menu.refresh") && !enabled("menu.settings") && !enabled("menu.nextConversation"));
        QVERIFY(!enabled("menu.reply") && !enabled("menu.sendReply"));
        QVERIFY(enabled("menu.contactSupport"));

        int refreshes = 0;
        int moves = 0;
        // The id is the handle by which the same inbox is unregistered below.
        const QUuid inbox = QUuid::createUuid();
        // The callbacks go by position: the first does nothing, the second refreshes, the third
        // gets a signed step, and the last is left empty.
        CommandCenter::shared().registerInbox(
            inbox,
            {[] {}, [&refreshes] { return countRefresh(&refreshes); }, [&moves](int step) { moves += step; }, {}});
        QVERIFY(enabled("menu.refresh") && enabled("menu.settings") && enabled("menu.searchConversations"));
        QVERIFY(enabled("menu.nextConversation") && enabled("menu.previousConversation"));
        // An inbox alone does not enable replying.
        QVERIFY(!enabled("menu.reply"));

        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(refreshes, 1);
        QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
        // Alt+Down passes a step of +1, so the sum is 1 after one press.
        QCOMPARE(moves, 1);

        CommandCenter::shared().unregister(inbox);
        QVERIFY(!enabled("menu.refresh"));
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        // Gives a refresh that was wrongly queued the chance to run before the count is compared
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(refreshes, 1);
        QVERIFY2(shown.guard.warnings().isEmpty(), qPrintable(shown.guard.warnings().join(QLatin1Char('\n'))));
    }

    // A menu gets its items when it first opens, once, in order and with their separators.
    void menuShowsItsCommandsWhenOpened()
    {
        AppTest::SignedOutWindow shown;
        QQuickWindow *window = shown.window;
        if (!window)
            QFAIL("the main window did not show");
        auto *menu = window->findChild<QObject *>(QStringLiteral("menu.conversation"));
        QVERIFY(menu);
        // Reads the menu through its properties and its itemAt method. An entry without an action
        // is listed as a separator.
        const auto items = [menu] {
            QStringList names;
            for (int index = 0; index < menu->property("count").toInt(); ++index) {
                QQuickItem *item = nullptr;
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
                const auto *action = item ? item->property("action").value<QObject *>() : nullptr;
                names << (action ? action->objectName() : QStringLiteral("separator"));
            }
            return names;
        };
        const QStringList commands{QStringLiteral("menu.reply"), QStringLiteral("menu.sendReply"),
                                   QStringLiteral("separator"), QStringLiteral("menu.nextConversation"),
                                   QStringLiteral("menu.previousConversation")};
        // The second opening shows that the items are made once: if they were added again, the
        // list would hold ten entries instead of five.
        for (int opening = 0; opening < 2; ++opening) {
            QVERIFY(QMetaObject::invokeMethod(menu, "open"));
            QTRY_VERIFY(menu->property("opened").toBool());
            QCOMPARE(items(), commands);
            QVERIFY(QMetaObject::invokeMethod(menu, "close"));
            // Closing may take a moment, so the menu has to be gone before the next opening.
            QTRY_VERIFY(!menu->property("visible").toBool());
            // What the menu made must outlive a collection of the engine's garbage.
            shown.engine.collectGarbage();
            // Deletions put off with deleteLater are carried out now, so an item lost to the
            // collection would be missing at the second opening.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(shown.guard.warnings().isEmpty(), qPrintable(shown.guard.warnings().join(QLatin1Char('\n'))));
    }

    // Ctrl+Q asks the engine to end the program, from any screen.
    void quitEndsTheProgram()
    {
        AppTest::SignedOutWindow shown;
        QQuickWindow *window = shown.window;
        if (!window)
            QFAIL("the main window did not show");
        // The test keeps running: the engine's request is heard here instead of ending the application.
        QObject::disconnect(&shown.engine, &QQmlEngine::quit, nullptr, nullptr);
        // Connected after the disconnect above, which would otherwise have removed the spy's
        // connection as well.
        QSignalSpy quits(&shown.engine, &QQmlEngine::quit);
        QVERIFY(window->findChild<QObject *>(QStringLiteral("menu.quit")));
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        // Compared without waiting, since the request arrives during the key press.
        QCOMPARE(quits.count(), 1);
        QVERIFY2(shown.guard.warnings().isEmpty(), qPrintable(shown.guard.warnings().join(QLatin1Char('\n'))));
    }
};

// Registers the class as the program starts, under the name given here.
static const Kestrio::Testing::Registration<TstAppMenuBar> registeredAppMenuBar{"AppMenuBar"};
#include "tst_AppMenuBar.moc"

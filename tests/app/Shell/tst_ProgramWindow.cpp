#include "FindItem.h"
#include "TestRegistry.h"

#include "Shell/ProgramWindow.h"

#include "KestrioQmlModules.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Long enough for the keyring and the first start of the engine on a busy machine.
constexpr int windowPatience = 60'000;

//! Ends the event loop with code 2 if nothing else ended it in time.
void endAfterPatience(QTimer &watchdog)
{
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    watchdog.start(windowPatience);
}

} // namespace

// The program's window as the program makes it, with its own engine: made from the compiled
// documents, ended by its Quit command, and the program ends when it cannot be made.
class TstProgramWindow : public QObject {
    Q_OBJECT

private slots:
    void theWindowComesUpAndItsQuitCommandEndsTheProgram()
    {
        Kestrio::ProgramWindow program(Kestrio::mainWindowUrl());
        QPointer<QQuickWindow> loaded;
        QTimer ready;
        ready.setInterval(20);
        connect(&program, &Kestrio::ProgramWindow::windowLoaded, this, [&](QQuickWindow *window) {
            loaded = window;
            ready.start();
        });
        // No account is stored: the sign-in screen comes, and the agent quits from it.
        connect(&ready, &QTimer::timeout, this, [&] {
            if (!loaded || !loaded->isExposed()
                || !AppTest::findItem(loaded->contentItem(), u"signInRoot"_s, AppTest::Shown::only))
                return;
            ready.stop();
            QTest::keyClick(loaded.data(), Qt::Key_Q, Qt::ControlModifier);
        });
        QTimer watchdog;
        endAfterPatience(watchdog);
        program.load();
        QCOMPARE(QGuiApplication::exec(), 0);
        QVERIFY(loaded);
        QCOMPARE(program.window(), loaded.data());
    }

    void aWindowThatCannotBeMadeEndsTheProgram()
    {
        Kestrio::ProgramWindow program(QUrl(u"qrc:/nowhere/Missing.qml"_s));
        bool loaded = false;
        connect(&program, &Kestrio::ProgramWindow::windowLoaded, this, [&] { loaded = true; });
        QTimer watchdog;
        endAfterPatience(watchdog);
        program.load();
        QCOMPARE(QGuiApplication::exec(), 1);
        QVERIFY(!loaded);
        QVERIFY(!program.window());
    }
};

static const Kestrio::Testing::Registration<TstProgramWindow> registeredProgramWindow{"ProgramWindow"};
#include "tst_ProgramWindow.moc"

#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "Shell/QuickStyle.h"
#include "TestRegistry.h"

#include "KestrioQmlModules.h"
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

class TstMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }

    void loadsWithoutWarningsAndRenders()
    {
        const AppTest::SessionFixture fixture(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>());
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQuickWindow *window = Kestrio::Testing::loadMainWindow(engine);
        if (!window)
            QFAIL("the main window did not show");
        QCOMPARE(window->title(), QStringLiteral("Kestrio"));

        QVERIFY(AppTest::saveScreenshot(*window, QStringLiteral("main-window.png")));

        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }
};

static const Kestrio::Testing::Registration<TstMainWindow> registration{"MainWindow"};
#include "tst_MainWindow.moc"

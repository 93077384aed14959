/*
 * Brings up the main window through SignedOutWindow and checks its title, that a screenshot of it
 * can be saved and that its QML gave no warnings.
 */
#include "Screenshot.h"
#include "Shell/QuickStyle.h"
#include "SignedOutWindow.h"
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
        AppTest::SignedOutWindow shown;
        QQuickWindow *window = shown.window;
        if (!window)
            QFAIL("the main window did not show");
        QCOMPARE(window->title(), QStringLiteral("Kestrio"));

        QVERIFY(AppTest::saveScreenshot(*window, QStringLiteral("main-window.png")));

        // Checked last, so that warnings raised up to and during the screenshot count too.
        QVERIFY2(shown.guard.warnings().isEmpty(), qPrintable(shown.guard.warnings().join(QLatin1Char('\n'))));
    }
};

static const Kestrio::Testing::Registration<TstMainWindow> registeredMainWindow{"MainWindow"};
#include "tst_MainWindow.moc"

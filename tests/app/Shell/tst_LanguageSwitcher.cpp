/*
 * Switches the app language while QML is alive and checks that bindings, C++ lookups, the stored
 * choice and the layout direction follow. The installed catalogues and the layout direction belong
 * to the whole process, so init() and cleanup() both put English back, and every test gets a
 * settings file of its own. A test builds the engine first and the switcher after it, so the
 * switcher goes before the engine it was given. Results are read from outside the switcher:
 * through QML properties, qtTrId() and a second store on the same settings.
 */
#include "KestrioQmlModules.h"
#include "QmlWarningGuard.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "ScriptedHTTPTransport.h"
#include "SessionFixture.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"
#include "TestRegistry.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Kestrio::LanguageSwitcher;
using Quorvel::AppLanguage;
using Quorvel::AppLanguageStore;
namespace AppLocalization = Quorvel::AppLocalization;

namespace {

// Calls back at each change of the installed catalogues.
class LanguageChangeWatcher : public QObject {
public:
    explicit LanguageChangeWatcher(std::function<void()> changed) : m_changed(std::move(changed)) { }

protected:
    // As a filter on the application this sees events bound for every object, so one change can
    // call back more than once. It runs before the receiver handles the event, and passing on the
    // base class's result (false) lets the event travel on as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_changed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
};

} // namespace

class TstLanguageSwitcher : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QSettings> m_settings;

    [[nodiscard]] static QStringList fixtureCatalogue() { return {QStringLiteral(":/fixtures/i18n/fixture")}; }

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_settings
            = std::make_unique<QSettings>(m_folder->filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
        AppLocalization::apply(AppLanguage::english);
    }

    void cleanup()
    {
        AppLocalization::apply(AppLanguage::english);
        // Urdu turns the whole application right to left; a test that fails halfway would leave it
        // so for the next one.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // The settings write themselves out when destroyed: before the folder goes, not into it again.
        m_settings.reset();
        m_folder.reset();
    }

    void switchChangesEveryTextAtOnceAndIsStored()
    {
        QQmlEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        LanguageSwitcher switcher(engine, AppLanguageStore(*m_settings), fixtureCatalogue());
        QSignalSpy changes(&switcher, &LanguageSwitcher::languageChanged);

        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "    property string greeting: qsTrId(\"fixture.greeting\")\n"
                          "    property string englishOnly: qsTrId(\"fixture.englishOnly\")\n"
                          "    property string uiLanguage: Qt.uiLanguage\n"
                          "}\n",
                          QUrl());
        const std::unique_ptr<QObject> texts(component.create());
        QVERIFY2(texts, qPrintable(component.errorString()));
        QCOMPARE(texts->property("greeting").toString(), QStringLiteral("Hello"));

        QVERIFY(switcher.switchTo(AppLanguage::japanese));
        QCOMPARE(changes.size(), 1);
        // The object was created before the switch and is still the same one, so the new text
        // proves that its bindings ran again.
        QCOMPARE(texts->property("greeting").toString(), QStringLiteral("こんにちは"));
        // Japanese has no text for this id. English has to answer in its place, or the lookup
        // would give back the bare id.
        QCOMPARE(texts->property("englishOnly").toString(), QStringLiteral("Only in English"));
        QCOMPARE(texts->property("uiLanguage").toString(), QStringLiteral("ja"));
        QCOMPARE(qtTrId("fixture.greeting"), QStringLiteral("こんにちは"));
        // A store made anew reads the settings, not what the switcher remembers.
        QCOMPARE(AppLanguageStore(*m_settings).current(), AppLanguage::japanese);

        // Choosing the current language again returns false and sends no signal, hence still one
        // change.
        QVERIFY(!switcher.switchTo(AppLanguage::japanese));
        QCOMPARE(changes.size(), 1);

        // Which language this resolves to depends on the machine, so only the choice is compared:
        // it is stored as system, not as the language found.
        QVERIFY(switcher.switchTo(AppLanguage::system));
        QCOMPARE(AppLanguageStore(*m_settings).current(), AppLanguage::system);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }

    // Every change of the installed catalogues tells the QML already shown to look its texts up again;
    // none of those lookups may find a text missing while the languages are swapped.
    void noTextGoesMissingDuringASwitch()
    {
        QQmlEngine engine;
        LanguageSwitcher switcher(engine, AppLanguageStore(*m_settings), fixtureCatalogue());
        QStringList seen;
        // qtTrId() returns the id itself when no catalogue has it, so an id in this list marks a
        // moment without the English text.
        LanguageChangeWatcher watcher([&seen] { seen.append(qtTrId("fixture.englishOnly")); });
        qApp->installEventFilter(&watcher);
        QVERIFY(switcher.switchTo(AppLanguage::japanese));
        QVERIFY(switcher.switchTo(AppLanguage::english));
        qApp->removeEventFilter(&watcher);
        // Without a recorded lookup the next check would pass on an empty list.
        QVERIFY(!seen.isEmpty());
        QVERIFY2(!seen.contains(QStringLiteral("fixture.englishOnly")), qPrintable(seen.join(u'\n')));
    }

    void startsInTheStoredLanguage()
    {
        // Stored before the switcher exists: its constructor alone has to pick the language up, as
        // switchTo() is not called here.
        AppLanguageStore(*m_settings).setLanguage(AppLanguage::japanese);
        QQmlEngine engine;
        {
            LanguageSwitcher switcher(engine, AppLanguageStore(*m_settings), fixtureCatalogue());
            QCOMPARE(AppLocalization::languageCode(), QStringLiteral("ja"));
            QCOMPARE(engine.uiLanguage(), QStringLiteral("ja"));
            QCOMPARE(qtTrId("fixture.greeting"), QStringLiteral("こんにちは"));
        }
        // Its catalogues leave with it.
        QCOMPARE(qtTrId("fixture.greeting"), QStringLiteral("fixture.greeting"));
    }

    void rightToLeftLanguageMirrorsTheWindow()
    {
        const AppTest::SessionFixture fixture(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>());
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        LanguageSwitcher switcher(engine, AppLanguageStore(*m_settings));
        engine.load(Kestrio::mainWindowUrl());
        QCOMPARE(engine.rootObjects().size(), 1);
        // A new language builds the window's content anew (the old content goes only at the next turn of
        // the event loop): the indicator on display is looked up each time.
        const auto progressMirrored = [&engine] {
            const auto candidates
                = engine.rootObjects().first()->findChildren<QQuickItem *>(QStringLiteral("rootProgress"));
            // Right after a switch the old and the new indicator can both carry the name; the old
            // one has left the window, so its window() is null and it is passed over.
            for (const QQuickItem *progress : candidates) {
                if (progress->window())
                    return progress->property("mirrored").toBool();
            }
            return false;
        };
        // progressMirrored() also gives false when it finds no indicator, so the first false
        // counts only once one exists.
        QVERIFY(engine.rootObjects().first()->findChild<QObject *>(QStringLiteral("rootProgress")));
        QCOMPARE(progressMirrored(), false);

        QVERIFY(switcher.switchTo(AppLanguage::urdu));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(progressMirrored(), true);

        QVERIFY(switcher.switchTo(AppLanguage::french));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(progressMirrored(), false);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(QLatin1Char('\n'))));
    }
};

static const Kestrio::Testing::Registration<TstLanguageSwitcher> registeredLanguageSwitcher{"LanguageSwitcher"};
#include "tst_LanguageSwitcher.moc"

#include "FindItem.h"
#include "KitTestValues.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Realtime/RealtimeStore.h"
#include "Realtime/SystemLifecycle.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Kestrio::Testing::waitForTask;
using Quorvel::AppLanguage;

namespace {

// Every text item in the tree that is shown, with what it reads.
void collectShownTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    // An item's opacity also applies to its children, so a hidden or fully transparent item ends
    // the walk for its whole subtree.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // Matched by class name because these classes are private to Qt Quick; types derived from
    // them, such as Label or TextField, match too.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectShownTexts(child, texts);
}

// The texts on screen that a font of the system could not draw: shaped with the item's font (and
// fontconfig's fallback, as the scene graph shapes them), a missing character comes out as glyph 0,
// the empty box.
QStringList textsWithMissingGlyphs(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collectShownTexts(root, items);
    QStringList missing;
    for (QQuickItem *item : std::as_const(items)) {
        QString text = item->property("text").toString();
        // An empty field shows its placeholder, so that is what has to be drawable.
        if (text.isEmpty())
            text = item->property("placeholderText").toString();
        // Line breaks are laid out, not drawn.
        text.replace(u'\n', u' ');
        if (text.trimmed().isEmpty())
            continue;
        QTextLayout layout(text, item->property("font").value<QFont>());
        layout.beginLayout();
        // No width is set, so nothing wraps and one line holds the text.
        layout.createLine();
        layout.endLayout();
        qreal width = 0;
        bool boxed = false;
        // Fallback fonts bring runs of their own, and glyph numbers mean something only in the
        // font of their own run.
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const auto glyphs = run.glyphIndexes();
            boxed = boxed || std::find(glyphs.begin(), glyphs.end(), 0U) != glyphs.end();
            for (const QPointF &advance : run.rawFont().advancesForGlyphIndexes(glyphs))
                width += advance.x();
        }
        // The width catches texts that yield no glyph run at all: the loop body is skipped, width
        // stays 0 and the text is reported though no glyph 0 was seen. Both arguments go into one
        // arg() call, so a %2 inside the text itself is not filled in.
        if (boxed || width <= 0)
            missing.append(u"%1 (%2)"_s.arg(text, item->objectName()));
    }
    return missing;
}

} // namespace

// The program in the languages whose scripts need fonts of their own or a mirrored layout: the
// sign-in screen and the inbox with a conversation open show every character, Urdu mirrors the
// window, and screenshots of both screens are written for review.
class TstLocalizedScreens : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<Kestrio::SystemLifecycle> m_lifecycle;
    std::unique_ptr<Kestrio::RealtimeStore> m_realtime;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::LanguageSwitcher> m_switcher;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name)
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }

    // Each row starts from the language the row before left. Urdu comes last and French first, so
    // the second test also takes the window from the mirrored layout back to left to right.
    static void languages()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::newRow("fr") << AppLanguage::french;
        QTest::newRow("ja") << AppLanguage::japanese;
        QTest::newRow("th") << AppLanguage::thai;
        QTest::newRow("hi") << AppLanguage::hindi;
        QTest::newRow("ur") << AppLanguage::urdu;
    }

    // Switches the language and waits until the root view has rebuilt the screen of that name.
    bool showIn(AppLanguage language, const QString &screen)
    {
        // switchTo() gives false when the language is already current, which is no failure here:
        // it happens when only the ur rows of both tests are run.
        m_switcher->switchTo(language);
        return QTest::qWaitFor([&] { return find(screen) != nullptr; }, patience);
    }

    // A failed QVERIFY leaves only this helper, not the test that called it, so the tests call it
    // as their last step. Missing glyphs stop it before the picture is saved.
    void checkScreen(const QString &file)
    {
        // Two frames, so that what changed last is drawn.
        QTest::qWait(100);
        const QStringList missing = textsWithMissingGlyphs(m_window->contentItem());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        QVERIFY(AppTest::saveScreenshot(*m_window, file));
    }

private slots:
    void initTestCase()
    {
        Kestrio::chooseQuickStyle();
        QVERIFY(m_folder.isValid() && m_standIn.start());
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.conf"_s), QSettings::IniFormat);
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        m_lifecycle = std::make_unique<Kestrio::SystemLifecycle>();
        m_realtime = std::make_unique<Kestrio::RealtimeStore>(
            Kestrio::RealtimeStore::dependenciesFor(*m_fixture->session, *m_lifecycle));
        Kestrio::RealtimeStore::setQmlInstance(m_realtime.get());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Listens from before the window loads, so that warnings of the load itself are caught.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_switcher = std::make_unique<Kestrio::LanguageSwitcher>(*m_engine, Quorvel::AppLanguageStore(*m_settings));
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        m_window->resize(1100, 720);
    }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void cleanupTestCase()
    {
        m_switcher->switchTo(AppLanguage::english);
        // The QML objects go first, while the realtime store and the session still exist; the QML
        // instance is then cleared before the store it points to is destroyed.
        m_engine.reset();
        m_switcher.reset();
        Kestrio::RealtimeStore::setQmlInstance(nullptr);
        m_realtime.reset();
        m_lifecycle.reset();
        m_fixture.reset();
    }

    void signInScreen_data() { languages(); }
    void signInScreen()
    {
        QFETCH(AppLanguage, language);
        QVERIFY(showIn(language, u"signInRoot"_s));
        checkScreen(u"sign-in-%1.png"_s.arg(Quorvel::AppLocalization::languageCode()));
    }

    void inboxWithAConversationOpen_data() { languages(); }
    void inboxWithAConversationOpen()
    {
        QFETCH(AppLanguage, language);
        // Only the first row to run signs in; later rows find the session open.
        if (!m_fixture->session->isAuthenticated()) {
            m_fixture->signInToHarbor(m_standIn.baseUrl());
            QVERIFY(m_fixture->settle());
        }
        QVERIFY(showIn(language, u"inboxList"_s));
        QQuickItem *inbox = find(u"inboxView"_s);
        QVERIFY(inbox);
        QObject *screen = inbox->property("screen").value<QObject *>();
        QVERIFY(QTest::qWaitFor(
            [&] { return !screen->property("inbox").value<QObject *>()->property("isLoadingFirstPage").toBool(); },
            patience));
        screen->setProperty("selectedConversationId", u"c-harbor-0001"_s);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *messages = find(u"messageList"_s);
                return messages && messages->property("count").toInt() > 0;
            },
            patience));

        // The list column stands at the reading start of the window: the left, or the right when mirrored.
        QQuickItem *list = find(u"inboxList"_s);
        const qreal listCentre = list->mapToScene(list->boundingRect().center()).x();
        const bool mirrored = Quorvel::AppLocalization::isRightToLeft();
        // At 1100 wide the middle is 550: a list centred at 200 passes for French, while Urdu
        // needs it beyond 550.
        QCOMPARE(listCentre > m_window->width() / 2.0, mirrored);
        checkScreen(u"inbox-%1.png"_s.arg(Quorvel::AppLocalization::languageCode()));
    }
};

static const Kestrio::Testing::Registration<TstLocalizedScreens> registeredLocalizedScreens{"LocalizedScreens"};
#include "tst_LocalizedScreens.moc"

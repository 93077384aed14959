/*
 * Loads a small QML window holding a prompt and the sheet bound to it, asks through the prompt
 * from C++, and works the sheet with key and mouse events. show() builds a new engine and window
 * for a test row, and the static helpers find the sheet's parts by object name. The consent itself
 * sits in AIConsentCenter::shared(), which outlives those windows. That is why the settings path
 * is redirected before the center is first used, and why the consent is withdrawn before a row
 * starts.
 */
#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "FindItem.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "AIConsent/KeptAnswer.h"

#include "AIConsent/AIConsentCenter.h"
#include "AIConsent/AIConsentPrompt.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using AIConsentTest::keepAnswer;
using Quorvel::AIDataSharing::Purpose;

// The consent sheet over a window: it opens for a question with the asking feature first, and every
// way out answers exactly once: "Agree and Continue" yes (and stores it), "Not Now", Escape and a click
// outside no (storing nothing).
class TstAIConsentSheet : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    QTemporaryDir m_folder;

    // One loaded window with its engine. The two raw pointers lead to objects the engine keeps
    // alive, so they are valid only as long as this struct; a null window or prompt tells the
    // caller that loading failed.
    struct Shown {
        std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
        // Declared after the engine because its initializer uses it, and so destroyed before the
        // engine it watches.
        std::unique_ptr<Kestrio::Testing::QmlWarningGuard> guard
            = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*engine);
        QQuickWindow *window = nullptr;
        Kestrio::AIConsentPrompt *prompt = nullptr;
    };

    static std::unique_ptr<Shown> show()
    {
        auto shown = std::make_unique<Shown>();
        shown->engine->loadData(R"(
import QtQuick
import QtQuick.Controls
import Kestrio.AIConsent

ApplicationWindow {
    width: 900
    height: 760
    visible: true

    AIConsentPrompt {
        id: prompt

        objectName: "prompt"
    }
    AIConsentSheet {
        prompt: prompt
    }
}
)");
        // A QML error leaves no root object. Both pointers then stay null, and the caller fails
        // with the warnings the guard has gathered.
        if (shown->engine->rootObjects().size() != 1)
            return shown;
        shown->window = qobject_cast<QQuickWindow *>(shown->engine->rootObjects().first());
        // The lookup goes by objectName, so the QML text has to keep that property next to the id.
        shown->prompt = shown->window->findChild<Kestrio::AIConsentPrompt *>(u"prompt"_s);
        if (!QTest::qWaitForWindowExposed(shown->window))
            shown->window = nullptr;
        return shown;
    }
    // The qualified AppTest::Shown is a different type from the struct above, which hides the
    // short name inside this class.
    static QQuickItem *sheetItem(const Shown &shown, const QString &name)
    {
        return AppTest::findItem(shown.window->contentItem(), name, AppTest::Shown::only);
    }
    // A popup counts as opened once its enter transition is over and stays visible until its exit
    // transition ends. This check and sheetClosed() are therefore not opposites: during a
    // transition both are false, as they are when there is no dialog.
    static bool sheetOpen(const Shown &shown)
    {
        const QObject *dialog = shown.window->findChild<QObject *>(u"aiConsentSheetDialog"_s);
        return dialog && dialog->property("opened").toBool();
    }
    static bool sheetClosed(const Shown &shown)
    {
        const QObject *dialog = shown.window->findChild<QObject *>(u"aiConsentSheetDialog"_s);
        return dialog && !dialog->property("visible").toBool();
    }

private slots:
    // QSettings::setPath() affects only settings objects made afterwards, so it has to run here,
    // before init() touches the shared center for the first time.
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_folder.isValid());
        // The shared consent goes to the test's folder, never the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        Kestrio::Testing::prepareForTheMainWindow();
    }
    // Runs before the data rows too. A consent left by the "Agree and Continue" row would make the
    // next ensureConsent() answer at once, and no sheet would open.
    void init() { Kestrio::AIConsentCenter::shared().setGranted(false); }

    void theAskingFeatureComesFirst_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The enum travels through the table as an int and is cast back with Purpose(purpose)
        // where it is used.
        QTest::newRow("translation") << int(Purpose::translation) << u"aiConsentTranslationRow"_s
                                     << u"aiConsentDictationRow"_s;
        QTest::newRow("dictation") << int(Purpose::dictation) << u"aiConsentDictationRow"_s
                                   << u"aiConsentTranslationRow"_s;
    }
    void theAskingFeatureComesFirst()
    {
        QFETCH(int, purpose);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto shown = show();
        QVERIFY2(shown->window && shown->prompt, qPrintable(shown->guard->warnings().join(u'\n')));
        const auto answer = keepAnswer(shown->prompt->ensureConsent(Purpose(purpose)));
        QTRY_VERIFY(sheetOpen(*shown));

        QQuickItem *upper = sheetItem(*shown, first);
        QQuickItem *lower = sheetItem(*shown, second);
        QVERIFY(upper && lower);
        // Compared in scene coordinates, which hold whatever parents the two rows have; the
        // smaller y is the higher row.
        QVERIFY(upper->mapToScene({0, 0}).y() < lower->mapToScene({0, 0}).y());
        QCOMPARE(AppTest::accessibleName(sheetItem(*shown, u"aiConsentTranslationRow"_s)),
                 u"Translate, When you click Translate, the message or draft you chose is sent to OpenAI to translate "
                 u"it. It may include your customer’s name or other details."_s);
        QVERIFY(AppTest::accessibleName(sheetItem(*shown, u"aiConsentDictationRow"_s)).startsWith(u"Dictation, "_s));
        QVERIFY(AppTest::accessibleName(sheetItem(*shown, u"aiConsentOtherDomainRow"_s)).startsWith(u"If you use"_s));
        QCOMPARE(sheetItem(*shown, u"aiConsentTitle"_s)->property("text").toString(),
                 u"Dictation and Translate use OpenAI"_s);
        QVERIFY(sheetItem(*shown, u"aiConsentPrivacyLink"_s));
        // One data row takes the picture, since both would write to the same file name.
        if (Purpose(purpose) == Purpose::translation)
            QVERIFY(AppTest::saveScreenshot(*shown->window, u"ai-consent-sheet.png"_s));
        // Answering lets the sheet close before the window goes, and the warnings are read after
        // the answer has come.
        shown->prompt->resolve(false);
        QTRY_COMPARE(*answer, false);
        QVERIFY2(shown->guard->warnings().isEmpty(), qPrintable(shown->guard->warnings().join(u'\n')));
    }

    void everyWayOutAnswersOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("granted");
        // The first column is either the object name of a button to click or one of the words
        // "escape", "outside" and "return", which the test turns into input.
        QTest::newRow("Agree and Continue") << u"aiConsentAgreeButton"_s << true;
        QTest::newRow("Not Now") << u"aiConsentDeclineButton"_s << false;
        QTest::newRow("Escape") << u"escape"_s << false;
        QTest::newRow("a click outside") << u"outside"_s << false;
        // The test sets no focus itself, so this row passes only if the sheet opens with "Not Now"
        // focused.
        QTest::newRow("Return on the focused Not Now") << u"return"_s << false;
    }
    void everyWayOutAnswersOnce()
    {
        QFETCH(QString, way);
        QFETCH(bool, granted);
        const auto shown = show();
        QVERIFY2(shown->window && shown->prompt, qPrintable(shown->guard->warnings().join(u'\n')));
        const auto answer = keepAnswer(shown->prompt->ensureConsent(Purpose::translation));
        QTRY_VERIFY(sheetOpen(*shown));

        // A value that matches none of the three words is taken as an item name and clicked. The
        // click outside lands at (5, 5), in the top left corner of the 900 by 760 window.
        if (way == u"escape")
            QTest::keyClick(shown->window, Qt::Key_Escape);
        else if (way == u"return")
            QTest::keyClick(shown->window, Qt::Key_Return);
        else if (way == u"outside")
            QTest::mouseClick(shown->window, Qt::LeftButton, {}, QPoint(5, 5));
        else
            Kestrio::Testing::clickItem(shown->window, sheetItem(*shown, way));
        QTRY_VERIFY(answer->has_value());
        // The first star follows the pointer, the second opens the optional, which the line above
        // has shown to be filled.
        QCOMPARE(**answer, granted);
        QTRY_VERIFY(sheetClosed(*shown));
        QVERIFY(!shown->prompt->isAsking());
        QCOMPARE(Kestrio::AIConsentCenter::shared().isGranted(), granted);
        // Reads through a fresh default QSettings instead of the center. An absent key converts to
        // 0, so a declined question gives 0 and an agreement 1.
        QCOMPARE(QSettings().value(u"aiFeatures.thirdPartyConsentVersion"_s).toInt(), granted ? 1 : 0);

        // A declined question is asked again the next time.
        const auto next = keepAnswer(shown->prompt->ensureConsent(Purpose::dictation));
        // Asks for the other purpose on the same prompt: after a yes the consent covers it too and
        // nothing opens, after a no the question is back.
        QCOMPARE(shown->prompt->isAsking(), !granted);
        if (!granted) {
            QTRY_VERIFY(sheetOpen(*shown));
            shown->prompt->resolve(false);
        }
        QTRY_COMPARE(*next, granted);
        QVERIFY2(shown->guard->warnings().isEmpty(), qPrintable(shown->guard->warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstAIConsentSheet> registeredAIConsentSheet{"AIConsentSheet"};
#include "tst_AIConsentSheet.moc"

#include "AccessibleName.h"
#include "FindItem.h"
#include "HarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "AIConsent/AIConsentCenter.h"
#include "Controls/ReturnKeyClicks.h"
#include "Controls/Theme.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "RequestLog.h"
#include "Settings/AppLanguageModel.h"
#include "Settings/AppearanceSetting.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Quorvel::AppLanguage;

// Settings in the program's window against the stand-in: opened from the toolbar and with Ctrl+,
// its pages, the appearance applied at once, and a language chosen in it rebuilding every text with
// Settings shown again at its top.
class TstSettingsView : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    // Declared before m_settings, so it is destroyed after it: the settings can still write their
    // file before the folder is removed.
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::LanguageSwitcher> m_switcher;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    // Not owned here; it is destroyed with the engine that loaded it. It stays in use across a
    // language switch, so only the items inside it have to be looked up again.
    QQuickWindow *m_window = nullptr;

    //! The shown item of that name; a rebuilt window keeps the old one until the next turn.
    QQuickItem *shown(const QString &name)
    {
        // Null when no shown item has the name, so callers either check the result or wait for the
        // item first.
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }
    bool waitForShown(const QString &name)
    {
        // The events keep running during the wait, and the name is looked up afresh on each try,
        // so an item created meanwhile is found.
        return QTest::qWaitFor([&] { return shown(name) != nullptr; }, patience);
    }
    //! Whether no page of Settings is sliding in or out.
    bool pagesAtRest()
    {
        return QTest::qWaitFor(
            [this] {
                // A missing sheet or stack counts as being at rest, so click() does not stall on
                // items that lie outside Settings.
                const QObject *stack = sheet() ? sheet()->property("stack").value<QObject *>() : nullptr;
                return !stack || !stack->property("busy").toBool();
            },
            patience);
    }
    // A failed check in here returns from this helper only, so callers verify the effect of the
    // click as their next step.
    void click(const QString &name)
    {
        // A page still sliding in would take the click at the place it is leaving.
        QVERIFY(pagesAtRest());
        QQuickItem *item = shown(name);
        QVERIFY2(item, qPrintable(name));
        // mouseClick wants window coordinates, so the item's centre is mapped to the scene first:
        // an item of 100 by 40 at scene position (20, 300) is clicked at (70, 320).
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    //! The texts of the shown items under the item.
    static QStringList shownTexts(const QQuickItem *item)
    {
        // Depth first, with an item's text ahead of those of its children. The text of the
        // starting item itself is not included.
        QStringList texts;
        for (const QQuickItem *child : item->childItems()) {
            // A hidden item is skipped together with everything under it.
            if (!child->isVisible())
                continue;
            // An item without a text property yields an invalid variant, which reads as an empty
            // string and is left out.
            if (const QString text = child->property("text").toString(); !text.isEmpty())
                texts.append(text);
            texts += shownTexts(child);
        }
        return texts;
    }
    //! The name of the control that has the keyboard focus: the nearest named item around it.
    QString focusedName() const
    {
        // The focus often sits on an unnamed inner part of a control, so the search climbs the
        // parents until it meets a name.
        for (const QQuickItem *item = m_window->activeFocusItem(); item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName();
        }
        // Nothing has the focus, or no item up to the root has a name.
        return {};
    }
    //! The controls Tab reaches from the named one, that one first.
    QStringList tabbedFrom(const QString &name, int tabs)
    {
        // The named item must be on display, as the result of the lookup is used unchecked. The
        // Tab reason makes the control treat the focus as coming from the keyboard, which
        // visualFocus depends on.
        shown(name)->forceActiveFocus(Qt::TabFocusReason);
        // The list ends up one longer than the number of tabs: 7 tabs give 8 names.
        QStringList reached{focusedName()};
        for (int step = 0; step < tabs; ++step) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            reached.append(focusedName());
        }
        return reached;
    }
    //! Whether the whole item shows within the page that scrolls it.
    static bool inSight(const QQuickItem *item)
    {
        const QQuickItem *view = item->parentItem();
        // inherits() also accepts subclasses, so a list view counts as a scrolling page too.
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        if (!view)
            return false;
        // Mapping to the view rather than to its content takes the scroll position into account.
        // Only the vertical edges matter: in a view 400 high, an item from 380 to 430 is not in
        // sight, because 430 is past the bottom.
        const QRectF bounds = item->mapRectToItem(view, item->boundingRect());
        return bounds.top() >= 0 && bounds.bottom() <= view->height();
    }
    QObject *sheet() { return m_window->findChild<QObject *>(u"settingsScreen"_s); }
    bool settingsShown()
    {
        // Around a language switch the old sheet and the new one can exist together, so all of
        // them are asked, where sheet() would return just the first.
        const auto sheets = m_window->findChildren<QObject *>(u"settingsScreen"_s);
        return std::any_of(sheets.cbegin(), sheets.cend(),
                           [](QObject *found) { return found->property("opened").toBool(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QVERIFY(m_folder.isValid());
        // The pages' own settings (the appearance) go to the test's folder, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        // The language choice lives in this file of its own, apart from the default QSettings()
        // that the appearance and the AI consent are read from.
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"program.conf"_s), QSettings::IniFormat);
        // Qt Quick Controls needs its style settled before the first QML that imports the controls
        // is loaded.
        Kestrio::chooseQuickStyle();
        // As the program does: Return presses the focused button.
        Kestrio::ReturnKeyClicks::install(*QCoreApplication::instance());
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());

        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Created before the window is loaded, so that warnings raised while loading are caught as
        // well.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_switcher = std::make_unique<Kestrio::LanguageSwitcher>(*m_engine, Quorvel::AppLanguageStore(*m_settings));
        // Shared before the window is loaded, so the switcher is already in place when the pages
        // are created.
        Kestrio::AppLanguageSwitch::setShared(m_switcher.get());
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        // When loading fails, the collected QML warnings are the message, since they usually name
        // the cause.
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        QVERIFY(waitForShown(u"inboxRoot"_s));
    }

    void cleanup()
    {
        // Runs after failed tests and after each data row too, so the next one starts with the
        // sheet closed.
        if (settingsShown())
            QMetaObject::invokeMethod(sheet(), "close");
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }

    void cleanupTestCase()
    {
        // The theme and the language belong to the whole process, so they are put back for
        // whatever runs after this class.
        Kestrio::Theme::shared().setAppearance(Kestrio::Theme::SystemAppearance);
        Kestrio::Theme::shared().setDark(false);
        m_switcher->switchTo(AppLanguage::english);
        // The engine goes first, taking the window with it, while the switcher shared with its
        // pages still exists.
        m_engine.reset();
        m_switcher.reset();
        m_fixture.reset();
        Quorvel::AppLocalization::apply(AppLanguage::english);
    }

    void opensFromTheToolbarAndTheMenuBar()
    {
        click(u"settingsButton"_s);
        QVERIFY(QTest::qWaitFor([this] { return settingsShown(); }, patience));
        QVERIFY(waitForShown(u"accountManagedByAdminNote"_s));
        // These are checked without waiting: the note awaited above shows that the page is up.
        for (const QString &name :
             {u"notificationSettingsLink"_s, u"appearanceLink"_s, u"languageLink"_s, u"aboutLink"_s,
              u"contactSupportLink"_s, u"signOutButton"_s, u"currentWorkspaceRow"_s})
            QVERIFY2(shown(name), qPrintable(name));
        // The notification settings are the account's, for its devices that receive pushes: this
        // computer shows them only while the program runs, for the workspace the agent is in.
        const QStringList texts = shownTexts(m_window->contentItem());
        QVERIFY(texts.contains(u"Choose which conversations send a push notification to the devices signed in to "
                               "this account. While this program is open, this computer shows them too, for the "
                               "workspace you’re in."_s));
        QVERIFY2(std::none_of(texts.cbegin(), texts.cend(),
                              [](const QString &text) { return text.contains(u"to this device"_s); }),
                 qPrintable(texts.join(u'\n')));
        // Keeps the events running a moment longer before the picture is taken.
        QTest::qWait(100);
        QVERIFY(AppTest::saveScreenshot(*m_window, u"settings.png"_s));
        click(u"settingsDoneButton"_s);
        QVERIFY(QTest::qWaitFor([this] { return !settingsShown(); }, patience));

        // The second way in is the shortcut. The sheet is left open here, and cleanup closes it.
        QTest::keyClick(m_window, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([this] { return settingsShown(); }, patience));
    }

    // AI Features: the row tells whether the agent agreed; the page's switch gives or withdraws the
    // consent at once, with its footer and the row, and sends nothing.
    void aiFeaturesGiveAndWithdrawTheConsent()
    {
        // The consent is shared by the whole process, so the starting point is set here; the first
        // pass of the loop expects the switch to be off.
        Kestrio::AIConsentCenter::shared().setGranted(false);
        const QString footerOff
            = u"Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first."_s;
        const QString footerOn = u"When you use Dictation or Translate, content is sent to OpenAI. Turn this off to "
                                 u"withdraw your consent."_s;
        QMetaObject::invokeMethod(sheet(), "open");
        QVERIFY(waitForShown(u"aiFeaturesLink"_s));
        QCOMPARE(shown(u"aiFeaturesStatus"_s)->property("text").toString(), u"Off"_s);
        QVERIFY(shownTexts(m_window->contentItem())
                    .contains(u"Dictation and Translate use OpenAI, a third-party AI service."_s));
        // Counted once the page is up, so that only requests made while the switch is used can
        // change the number compared at the end.
        const qsizetype requests = m_standIn.server().requests().all().size();

        // The value is the state wanted after the click. In the first pass the switch starts
        // unchecked with the "off" footer and ends checked; the second pass starts from there and
        // goes back.
        for (const bool granted : {true, false}) {
            click(u"aiFeaturesLink"_s);
            QVERIFY(waitForShown(u"aiFeaturesToggle"_s));
            QVERIFY(pagesAtRest());
            QQuickItem *toggle = shown(u"aiFeaturesToggle"_s);
            QCOMPARE(toggle->property("checked").toBool(), !granted);
            QCOMPARE(shown(u"aiFeaturesFooter"_s)->property("text").toString(), granted ? footerOff : footerOn);
            // Whatever asked last, the page explains dictation first.
            QVERIFY(shown(u"aiConsentDictationRow"_s)->mapToScene({0, 0}).y()
                    < shown(u"aiConsentTranslationRow"_s)->mapToScene({0, 0}).y());
            QVERIFY(shown(u"aiFeaturesOtherDomainRow"_s) && shown(u"aiFeaturesPrivacyLink"_s));
            click(u"aiFeaturesToggle"_s);
            QTRY_COMPARE(toggle->property("checked").toBool(), granted);
            QCOMPARE(Kestrio::AIConsentCenter::shared().isGranted(), granted);
            // Withdrawing has to remove the key, not store 0. The value alone could not tell the
            // two apart, because a missing key also reads as 0.
            QCOMPARE(QSettings().contains(u"aiFeatures.thirdPartyConsentVersion"_s), granted);
            QCOMPARE(QSettings().value(u"aiFeatures.thirdPartyConsentVersion"_s).toInt(), granted ? 1 : 0);
            QCOMPARE(shown(u"aiFeaturesFooter"_s)->property("text").toString(), granted ? footerOn : footerOff);
            if (granted)
                QVERIFY(AppTest::saveScreenshot(*m_window, u"settings-ai-features.png"_s));
            // Going back lets the row on the first page be checked and puts the link within reach
            // for the next pass.
            click(u"settingsBackButton"_s);
            QVERIFY(waitForShown(u"aiFeaturesLink"_s));
            QCOMPARE(shown(u"aiFeaturesStatus"_s)->property("text").toString(), granted ? u"On"_s : u"Off"_s);
        }
        QCOMPARE(m_standIn.server().requests().all().size(), requests);
    }

    void showsTheNotificationsPage_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::newRow("light") << int(Kestrio::Theme::LightAppearance);
        QTest::newRow("dark") << int(Kestrio::Theme::DarkAppearance);
    }

    void showsTheNotificationsPage()
    {
        QFETCH(int, appearance);
        // Not put back afterwards, so the tests that follow start with the last row's appearance;
        // the one about dark mode sets its own start.
        Kestrio::Theme::shared().setAppearance(static_cast<Kestrio::Theme::Appearance>(appearance));
        QMetaObject::invokeMethod(sheet(), "open");
        QVERIFY(waitForShown(u"notificationSettingsLink"_s));
        click(u"notificationSettingsLink"_s);
        QVERIFY(waitForShown(u"pushEnabledToggle"_s));
        QVERIFY(shown(u"resumeNotificationsButton"_s));
        QVERIFY(pagesAtRest());
        const bool dark = appearance == Kestrio::Theme::DarkAppearance;
        // Each row has its own file name, so the dark picture does not overwrite the light one.
        QVERIFY(AppTest::saveScreenshot(*m_window,
                                        dark ? u"settings-notifications-dark.png"_s : u"settings-notifications.png"_s));
        click(u"settingsBackButton"_s);
        QVERIFY(waitForShown(u"notificationSettingsLink"_s));
        if (dark) {
            QVERIFY(pagesAtRest());
            QVERIFY(AppTest::saveScreenshot(*m_window, u"settings-dark.png"_s));
        }
    }

    // From the keyboard: Tab walks the Notifications page's switches and time fields in reading
    // order, Space toggles a switch, and a screen reader tells the hour and minute fields apart.
    void theNotificationsPageWorksFromTheKeyboard()
    {
        QMetaObject::invokeMethod(sheet(), "open");
        QVERIFY(waitForShown(u"notificationSettingsLink"_s));
        click(u"notificationSettingsLink"_s);
        QVERIFY(waitForShown(u"dndToggle"_s));
        QVERIFY(pagesAtRest());
        QQuickItem *dnd = shown(u"dndToggle"_s);
        // The time fields are needed for the Tab walk, so the switch must end up on. If it was
        // off, one Space turns it on; if it was on, the first Space turns it off and a second
        // turns it on again.
        const bool wasOn = dnd->property("checked").toBool();
        dnd->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Space);
        QCOMPARE(dnd->property("checked").toBool(), !wasOn);
        if (wasOn)
            QTest::keyClick(m_window, Qt::Key_Space);
        QVERIFY(waitForShown(u"dndStartPicker"_s));

        // Seven tabs from the first switch give eight names. Each picker takes two stops, hours
        // before minutes.
        QCOMPARE(tabbedFrom(u"pushEnabledToggle"_s, 7),
                 (QStringList{u"pushEnabledToggle"_s, u"assignedOnlyToggle"_s, u"muteAiHandledToggle"_s, u"dndToggle"_s,
                              u"dndStartPicker.hours"_s, u"dndStartPicker.minutes"_s, u"dndEndPicker.hours"_s,
                              u"dndEndPicker.minutes"_s}));
        QCOMPARE(AppTest::accessibleName(shown(u"dndStartPicker.hours"_s)), u"From, hours"_s);
        QCOMPARE(AppTest::accessibleName(shown(u"dndStartPicker.minutes"_s)), u"From, minutes"_s);
        QCOMPARE(AppTest::accessibleName(shown(u"dndEndPicker.minutes"_s)), u"To, minutes"_s);

        // Leaves the switch as it was found, because the session is shared with the other tests.
        if (!wasOn) {
            dnd->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_window, Qt::Key_Space);
            QVERIFY(!dnd->property("checked").toBool());
        }
        click(u"settingsBackButton"_s);
        QVERIFY(waitForShown(u"notificationSettingsLink"_s));
    }

    // From the keyboard: Tab walks the rows that lead to the other pages, the page scrolls to the
    // focused row, which shows it has the focus, and Return or Space opens its page.
    void theLinkRowsWorkFromTheKeyboard()
    {
        QMetaObject::invokeMethod(sheet(), "open");
        QVERIFY(waitForShown(u"notificationSettingsLink"_s));
        QVERIFY(pagesAtRest());
        // Eight tabs lead from the first link to the sign-out button, far enough down for the
        // scrolling check that follows.
        QCOMPARE(tabbedFrom(u"notificationSettingsLink"_s, 8),
                 (QStringList{u"notificationSettingsLink"_s, u"appearanceLink"_s, u"languageLink"_s,
                              u"aiFeaturesLink"_s, u"teamReportLink"_s, u"aboutLink"_s, u"contactSupportLink"_s,
                              u"deleteAccountLink"_s, u"signOutButton"_s}));
        QVERIFY(shown(u"signOutButton"_s)->property("visualFocus").toBool());
        // Three steps back from the sign-out button pass the account deletion and support links
        // and end on aboutLink.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(m_window, Qt::Key_Backtab);
        // The page follows the focus down to the row, and the row shows it has it.
        QVERIFY(inSight(shown(u"aboutLink"_s)));
        QVERIFY(shown(u"aboutLink"_s)->property("visualFocus").toBool());
        QVERIFY(AppTest::saveScreenshot(*m_window, u"settings-keyboard-focus.png"_s));
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(waitForShown(u"aboutScreen"_s));
        click(u"settingsBackButton"_s);
        QVERIFY(waitForShown(u"appearanceLink"_s));
        QVERIFY(pagesAtRest());
        // The focus is set directly, so this part does not depend on where it lands after going
        // back.
        shown(u"appearanceLink"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Space);
        QVERIFY(waitForShown(u"appearanceScreen"_s));
        click(u"settingsBackButton"_s);
        QVERIFY(waitForShown(u"notificationSettingsLink"_s));
    }

    void darkAppliesAtOnceAndIsKept()
    {
        // Starts from a theme that is not dark, so that isDark() below can only come from the
        // click.
        Kestrio::Theme::shared().setAppearance(Kestrio::Theme::SystemAppearance);
        Kestrio::Theme::shared().setDark(false);
        QMetaObject::invokeMethod(sheet(), "open");
        QVERIFY(waitForShown(u"appearanceLink"_s));
        click(u"appearanceLink"_s);
        QVERIFY(waitForShown(u"appearanceOption.2"_s));
        // The suffix is the option's value: 2 is stored as the dark appearance and 0, clicked
        // further down, as the system one.
        click(u"appearanceOption.2"_s);
        QVERIFY(Kestrio::Theme::shared().isDark());
        // The application's palette has to follow as well, not just the theme object.
        QCOMPARE(QGuiApplication::palette().color(QPalette::Window), QColor(0x1e, 0x1e, 0x1e));
        // What the next start applies.
        QCOMPARE(Kestrio::AppearanceSetting::stored(QSettings()), Kestrio::Theme::DarkAppearance);
        click(u"appearanceOption.0"_s);
        QCOMPARE(Kestrio::AppearanceSetting::stored(QSettings()), Kestrio::Theme::SystemAppearance);
    }

    // The window is rebuilt in the chosen language and Settings comes back at its top.
    void aLanguageRebuildsEveryTextAndSettingsComesBackAtItsTop()
    {
        QMetaObject::invokeMethod(sheet(), "open");
        QVERIFY(waitForShown(u"languageLink"_s));
        click(u"languageLink"_s);
        QVERIFY(waitForShown(u"languageOption.fr"_s));
        click(u"languageOption.fr"_s);
        // Stored as a list even for a single language, hence the comparison with a list of one.
        QCOMPARE(m_settings->value(QLatin1String(Quorvel::AppLanguageStore::key)).toStringList(), QStringList{u"fr"_s});
        // Checked without waiting: the language changes within the click itself, while the rebuilt
        // window is awaited below.
        QCOMPARE(Quorvel::AppLocalization::languageCode(), u"fr"_s);
        // An open sheet alone would not be enough, as the old one may still be there; the first
        // page's row must be on display too.
        QVERIFY(QTest::qWaitFor([this] { return settingsShown() && shown(u"notificationSettingsLink"_s); }, patience));
        QVERIFY(!shown(u"languageOption.fr"_s));
        // Any text but the English one will do, so the test does not depend on the wording of the
        // translation.
        QVERIFY(shown(u"languageLink"_s)->property("text").toString() != u"Language"_s);
        QVERIFY(pagesAtRest());
        QVERIFY(AppTest::saveScreenshot(*m_window, u"settings-french.png"_s));

        // Back to English, so that later checks of English texts hold, and the wait lets the
        // second rebuild finish.
        m_switcher->switchTo(AppLanguage::english);
        QVERIFY(waitForShown(u"inboxRoot"_s));
    }
};

// A static object, so the class is registered without any call from elsewhere. The moc file
// included after it is needed because a Q_OBJECT class is declared in a .cpp file.
static const Kestrio::Testing::Registration<TstSettingsView> registeredSettingsView{"SettingsView"};
#include "tst_SettingsView.moc"

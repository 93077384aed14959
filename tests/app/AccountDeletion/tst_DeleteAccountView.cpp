#include "FindItem.h"
#include "HarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"

#include "AccountDeletionRoutes.h"
#include "Controls/AppBuild.h"
#include "FaultInjector.h"
#include "RequestLog.h"
#include "Shell/QuickStyle.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;

// The Delete Account page and About in the program's window against the stand-in: every step Mira
// sees as she hands Harbor over to Tomás, a refusal's blocked step, and About with its build. The
// pictures go to the test artifacts.
class TstDeleteAccountView : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    AppTest::EnglishTexts m_texts;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::HarborSession> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    // Null when the item is missing or not shown, so the tests use it to check absence as well as
    // presence.
    QQuickItem *shown(const QString &name)
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }
    bool waitForShown(const QString &name)
    {
        return QTest::qWaitFor([&] { return shown(name) != nullptr; }, patience);
    }
    QObject *sheet() { return m_window->findChild<QObject *>(u"settingsScreen"_s); }
    // No sheet, or a sheet without a stack, counts as at rest. That lets the first click reach the
    // settings button before any settings page exists.
    bool pagesAtRest()
    {
        return QTest::qWaitFor(
            [this] {
                const QObject *stack = sheet() ? sheet()->property("stack").value<QObject *>() : nullptr;
                return !stack || !stack->property("busy").toBool();
            },
            patience);
    }
    void click(const QString &name)
    {
        QVERIFY(pagesAtRest());
        QQuickItem *item = shown(name);
        QVERIFY2(item, qPrintable(name));
        // Pressed from the keyboard: the rows lower on the page lie below the sheet's visible part.
        item->forceActiveFocus(Qt::TabFocusReason);
        // The key goes to the window, which hands it to the item with active focus, so the focus
        // must be set first.
        QTest::keyClick(m_window, Qt::Key_Space);
    }
    // An existing sheet is opened by its own method; otherwise the settings button is pressed. The
    // link is pressed once it is shown, and the page counts as open when `shownThen` appears and
    // the stack is idle.
    void openSettingsPage(const QString &link, const QString &shownThen)
    {
        if (sheet())
            QMetaObject::invokeMethod(sheet(), "open");
        else
            click(u"settingsButton"_s);
        QVERIFY(waitForShown(link));
        click(link);
        QVERIFY(waitForShown(shownThen));
        QVERIFY(pagesAtRest());
    }
    void closeSettings()
    {
        QMetaObject::invokeMethod(sheet(), "close");
        // A sheet that no longer exists counts as closed.
        QVERIFY(QTest::qWaitFor([this] { return !sheet() || !sheet()->property("opened").toBool(); }, patience));
    }
    void picture(const QString &file)
    {
        // Keeps the event loop running for a moment, so that pending drawing can happen before the
        // window is captured.
        QTest::qWait(100);
        QVERIFY(AppTest::saveScreenshot(*m_window, file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        // As the program names itself at its start.
        QGuiApplication::setApplicationDisplayName(u"Kestrio"_s);
        QGuiApplication::setApplicationVersion(Kestrio::AppBuild::version());
        // Qt Quick Controls takes its style when it is first loaded, so the choice has to come
        // before the engine loads the window.
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_fixture = std::make_unique<AppTest::HarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_fixture->settle());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // The guard watches the engine before the window loads, so a failed load can be reported
        // with its QML warnings.
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        QVERIFY(waitForShown(u"inboxRoot"_s));
    }

    // Qt Test runs this after each test function, so a QML warning fails a test whose own checks
    // passed.
    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void cleanupTestCase()
    {
        // The engine goes first, so the QML is torn down while the session still exists.
        m_engine.reset();
        m_fixture.reset();
    }

    void aboutNamesTheAppItsBuildAndProvider()
    {
        openSettingsPage(u"aboutLink"_s, u"aboutVersionRow"_s);
        QCOMPARE(shown(u"aboutVersionRow"_s)->property("value").toString(), u"0.1.0 (—)"_s);
        QVERIFY(shown(u"termsLink"_s));
        picture(u"settings-about.png"_s);
        closeSettings();
    }

    void showsWhyItCannotDelete()
    {
        // The reason, not the message "No.", decides the text expected below. The next test needs
        // a normal plan, so this fault must not outlast this test.
        m_standIn.server().faults().add(
            {.method = u"GET"_s,
             .path = u"/api/v1/auth/account/deletion-plan"_s,
             .status = 403,
             .body = R"({"error":{"code":"x","message":"No.","details":{"reason":"account_banned"}}})"});
        openSettingsPage(u"deleteAccountLink"_s, u"deleteAccountContinueButton"_s);
        click(u"deleteAccountContinueButton"_s);
        QVERIFY(waitForShown(u"deleteAccountBlocked"_s));
        QCOMPARE(shown(u"deleteAccountBlocked"_s)->property("text").toString(),
                 u"This account is suspended. Contact support before deleting it."_s);
        QVERIFY(shown(u"deleteAccountContactLink"_s));
        picture(u"delete-account-blocked.png"_s);
        closeSettings();
    }

    void miraHandsHarborToTomas()
    {
        openSettingsPage(u"deleteAccountLink"_s, u"deleteAccountContinueButton"_s);
        picture(u"delete-account-intro.png"_s);
        click(u"deleteAccountContinueButton"_s);
        QVERIFY(waitForShown(u"deleteAccountSuccessorRow-agent-tomas"_s));
        // Continue stays disabled until a teammate's row has been pressed.
        QVERIFY(!shown(u"deleteAccountSuccessorContinueButton"_s)->isEnabled());
        click(u"deleteAccountSuccessorRow-agent-tomas"_s);
        QVERIFY(shown(u"deleteAccountSuccessorContinueButton"_s)->isEnabled());
        picture(u"delete-account-choose-owner.png"_s);

        click(u"deleteAccountSuccessorContinueButton"_s);
        QVERIFY(waitForShown(u"deleteAccountCodeField"_s));
        QVERIFY(!shown(u"deleteAccountPasswordField"_s));
        // Checked as soon as the step appears, because the text holds the full 30 seconds and a
        // countdown step would change it.
        QCOMPARE(shown(u"deleteAccountResendButton"_s)->property("text").toString(), u"Resend code in 30s"_s);
        QVERIFY(!shown(u"deleteAccountSubmitButton"_s)->isEnabled());
        shown(u"deleteAccountCodeField"_s)->forceActiveFocus(Qt::TabFocusReason);
        for (const char digit : QByteArrayLiteral("123456"))
            QTest::keyClick(m_window, digit);
        QVERIFY(shown(u"deleteAccountSubmitButton"_s)->isEnabled());
        picture(u"delete-account-confirm.png"_s);

        click(u"deleteAccountSubmitButton"_s);
        QVERIFY(waitForShown(u"deleteAccountConfirmButton"_s));
        picture(u"delete-account-final-question.png"_s);
        // Submitting merely opens the final question. The deletion plan was already requested
        // under a longer path, so the zero also shows that the count does not match by prefix.
        QCOMPARE(m_standIn.server().requests().count(u"/api/v1/auth/account"_s), 0);
        click(u"deleteAccountConfirmButton"_s);
        QVERIFY(waitForShown(u"signInRoot"_s));
        QCOMPARE(m_standIn.server().accountDeletion().transferredOwner(harbor), std::optional(u"agent-tomas"_s));
    }
};

// A static object, so the class is registered under this name while the program starts up.
static const Kestrio::Testing::Registration<TstDeleteAccountView> registeredDeleteAccountView{"DeleteAccountView"};
#include "tst_DeleteAccountView.moc"

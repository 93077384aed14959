#include "AccessibleName.h"
#include "FindItem.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "SessionFixture.h"
#include "TestRegistry.h"

#include "StandInFixture.h"

#include "Controls/AppLinks.h"
#include "Controls/CommandCenter.h"
#include "Controls/ReturnKeyClicks.h"
#include "QuorvelKit/Networking/ServerProfile.h"
#include "QuorvelKit/Networking/URLSessionTransport.h"
#include "Session/ServerLibrary.h"
#include "Shell/QuickStyle.h"
#include "SignIn/ConnectDomainPresenter.h"
#include "SignIn/ServerPickerViewModel.h"

#include "KestrioQmlModules.h"
#include <QDesktopServices>
#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sign-in screen in a window of its own, with the connect-domain host and a picker sample.
const QByteArray screens = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.SignIn

ApplicationWindow {
    width: 900
    height: 760
    visible: true

    LoginView {
        anchors.fill: parent
    }
    ConnectDomainHost {
    }
    WorkspacePickerView {
        objectName: "pickerSample"
        rows: [
            { slug: "lumen", name: "Lumen Books", showsSlug: true, isLastUsed: true },
            { slug: "harbor", name: "harbor", showsSlug: false, isLastUsed: false },
            { slug: "Tide", name: "Tide & Co <b>", showsSlug: true, isLastUsed: false }
        ]
    }
}
)";

} // namespace

// Every sign-in screen loads without a QML warning, its controls carry their identifiers, and
// screenshots of them are written for review.
class TstSignInScreens : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::SessionFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;
    QList<QUrl> m_openedLinks;

    //! The item of that name anywhere in the window's scene, sheets on the overlay included.
    QQuickItem *find(const QString &name) { return AppTest::findItem(m_window->contentItem(), name); }

    void saveScreenshot(const QString &file) { QVERIFY(AppTest::saveScreenshot(*m_window, file)); }

    //! Lets the window's scene graph release what it drew of an item before the item goes.
    struct LaterDeleter {
        void operator()(QQuickItem *item) const { item->deleteLater(); }
    };
    using ShownItem = std::unique_ptr<QQuickItem, LaterDeleter>;

    //! A new instance of the type from Kestrio.SignIn, shown in the window over the rest.
    ShownItem create(const QByteArray &type)
    {
        QQmlComponent component(m_engine.get());
        component.setData("import Kestrio.SignIn\n" + type + " {}", QUrl());
        ShownItem item(qobject_cast<QQuickItem *>(component.create()));
        if (item) {
            item->setParentItem(m_window->contentItem());
            item->setSize(m_window->contentItem()->size());
        }
        return item;
    }

    void type(const QString &field, const QString &text)
    {
        auto *item = find(field);
        QVERIFY2(item, qPrintable(field));
        item->forceActiveFocus();
        for (const QChar character : text)
            QTest::keyClick(m_window, character.toLatin1());
    }

public slots:
    //! Stands in for the browser: links the screens open are recorded here.
    void openLink(const QUrl &url) { m_openedLinks.append(url); }

private slots:
    void initTestCase()
    {
        Kestrio::ReturnKeyClicks::install(*QCoreApplication::instance());
        QDesktopServices::setUrlHandler(u"https"_s, this, "openLink");
        QVERIFY(m_texts.isInstalled());
        QStandardPaths::setTestModeEnabled(true);
        Kestrio::chooseQuickStyle();
        QVERIFY(m_standIn.start());
        m_fixture
            = std::make_unique<AppTest::SessionFixture>(std::make_shared<Quorvel::URLSessionTransport>(m_network));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->loadData(screens);
        QVERIFY2(m_engine->rootObjects().size() == 1, qPrintable(m_guard->warnings().join(u'\n')));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        m_engine.reset();
        m_fixture.reset();
    }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void theFormEnablesSignInOnceBothFieldsAreFilled()
    {
        for (const QString &name :
             {u"loginForm"_s, u"loginTitle"_s, u"serverPicker"_s, u"loginEmailField"_s, u"loginPasswordField"_s,
              u"loginSubmitButton"_s, u"loginForgotPasswordButton"_s, u"loginLegalNotice"_s})
            QVERIFY2(find(name), qPrintable(name));
        saveScreenshot(u"sign-in.png"_s);
        // Typing can begin at once, in the e-mail field; every field has a spoken name.
        QVERIFY(find(u"loginEmailField"_s)->hasActiveFocus());
        for (const auto &[name, spoken] :
             {std::pair{u"loginEmailField"_s, u"Email"_s}, std::pair{u"loginPasswordField"_s, u"Password"_s},
              std::pair{u"loginWorkspaceField"_s, u"Workspace"_s}})
            QCOMPARE(AppTest::accessibleName(find(name)), spoken);
        QCOMPARE(AppTest::accessibleName(find(u"loginLegalNotice"_s)),
                 u"By signing in, you agree to our Terms of Service and Privacy Policy."_s);

        auto *submit = find(u"loginSubmitButton"_s);
        QVERIFY(!submit->isEnabled());
        // Return in the password field with no e-mail does nothing.
        type(u"loginPasswordField"_s, u"secret"_s);
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(find(u"loginPasswordField"_s)->hasActiveFocus());
        QVERIFY(!submit->isEnabled());
        // Return in the e-mail field only moves on to the password.
        type(u"loginEmailField"_s, u"mira@harbor.test"_s);
        QVERIFY(submit->isEnabled());
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(find(u"loginPasswordField"_s)->hasActiveFocus());
        QVERIFY(submit->isEnabled());
        // The password is never shown.
        auto *password = find(u"loginPasswordField"_s);
        QCOMPARE(password->property("echoMode").toInt(), 2);
        QVERIFY(!password->property("displayText").toString().contains(u"secret"_s));
        saveScreenshot(u"sign-in-filled.png"_s);
    }

    void thePickerListsEveryChoice()
    {
        auto *picker = m_window->findChild<QObject *>(u"pickerSample"_s);
        QVERIFY(picker);
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(picker->property("opened").toBool());
        for (const QString &slug : {u"lumen"_s, u"harbor"_s, u"Tide"_s})
            QVERIFY2(find(u"workspaceChoice-"_s + slug), qPrintable(slug));
        saveScreenshot(u"workspace-picker.png"_s);
        QMetaObject::invokeMethod(picker, "close");
        QTRY_VERIFY(!picker->property("visible").toBool());
    }

    void anAddServerLinkOpensThePrefilledSheet()
    {
        Kestrio::ConnectDomainPresenter::shared().presentConnectDomain(u"help.example.com"_s, u"Harbor Desk"_s);
        QTRY_VERIFY(find(u"connectDomainLinkPrompt"_s) && find(u"connectDomainLinkPrompt"_s)->isVisible());
        QCOMPARE(find(u"connectDomainAddress"_s)->property("text").toString(), u"help.example.com"_s);
        QCOMPARE(find(u"connectDomainName"_s)->property("text").toString(), u"Harbor Desk"_s);
        for (const QString &name : {u"connectDomainCancel"_s, u"connectDomainSubmit"_s})
            QVERIFY2(find(name), qPrintable(name));
        saveScreenshot(u"connect-domain.png"_s);
        QCOMPARE(AppTest::accessibleName(find(u"connectDomainAddress"_s)), u"Domain"_s);
        QCOMPARE(AppTest::accessibleName(find(u"connectDomainName"_s)), u"Name"_s);
        QMetaObject::invokeMethod(find(u"connectDomainCancel"_s), "clicked");
        QTRY_VERIFY(!find(u"connectDomainAddress"_s));
    }

    // The newest add-server link fills the open sheet, even while the sheet checks an earlier one.
    void aLaterLinkRefillsTheOpenSheet()
    {
        auto &presenter = Kestrio::ConnectDomainPresenter::shared();
        presenter.presentConnectDomain(u"first.example.com"_s, u"First"_s);
        QTRY_VERIFY(find(u"connectDomainAddress"_s) && find(u"connectDomainAddress"_s)->isVisible());
        presenter.presentConnectDomain(u"second.example.com"_s, u"Second"_s);
        QCOMPARE(find(u"connectDomainAddress"_s)->property("text").toString(), u"second.example.com"_s);
        QCOMPARE(find(u"connectDomainName"_s)->property("text").toString(), u"Second"_s);

        const qsizetype servers = Kestrio::ServerLibrary::shared().servers().size();
        const QString standIn = u"127.0.0.1:"_s + QString::number(m_standIn.baseUrl().port());
        presenter.presentConnectDomain(standIn, u"Harbor Desk"_s);
        QMetaObject::invokeMethod(find(u"connectDomainSubmit"_s), "clicked");
        QVERIFY(!find(u"connectDomainSubmit"_s)->isVisible()); // checking
        presenter.presentConnectDomain(u"third.example.com"_s, QString());
        QCOMPARE(find(u"connectDomainAddress"_s)->property("text").toString(), u"third.example.com"_s);
        QCOMPARE(find(u"connectDomainName"_s)->property("text").toString(), QString());
        QVERIFY(find(u"connectDomainSubmit"_s)->isVisible());
        QTest::qWait(300); // the abandoned check would have connected the stand-in by now
        QVERIFY(find(u"connectDomainAddress"_s)); // still open
        QCOMPARE(Kestrio::ServerLibrary::shared().servers().size(), servers);
        QMetaObject::invokeMethod(find(u"connectDomainCancel"_s), "clicked");
        QTRY_VERIFY(!find(u"connectDomainAddress"_s));
    }

    // Return and Enter press the focused button, as Space does.
    void forgotPasswordOpensTheResetSheet()
    {
        find(u"loginForgotPasswordButton"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(find(u"forgotPasswordEmail"_s) && find(u"forgotPasswordEmail"_s)->isVisible());
        QCOMPARE(find(u"forgotPasswordEmail"_s)->property("text").toString(), u"mira@harbor.test"_s);
        QCOMPARE(AppTest::accessibleName(find(u"forgotPasswordEmail"_s)), u"Email"_s);
        QVERIFY(find(u"forgotPasswordSend"_s)->isEnabled());
        saveScreenshot(u"forgot-password.png"_s);
        find(u"forgotPasswordDone"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!find(u"forgotPasswordEmail"_s));
    }

    // Tab reaches both legal links in turn and then leaves; Return opens the one with the focus.
    void theLegalLinksAreReachedByKeyboard()
    {
        auto *notice = find(u"loginLegalNotice"_s);
        find(u"loginForgotPasswordButton"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY(notice->hasActiveFocus());
        QVERIFY(notice->property("text").toString().contains(u"<b>Terms of Service</b>"_s));
        QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY(notice->hasActiveFocus());
        QVERIFY(notice->property("text").toString().contains(u"<b>Privacy Policy</b>"_s));
        m_openedLinks.clear();
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(m_openedLinks, QList<QUrl>{Kestrio::AppLinks::privacyPolicy()});
        QTest::keyClick(m_window, Qt::Key_Backtab);
        QVERIFY(notice->property("text").toString().contains(u"<b>Terms of Service</b>"_s));
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY(!notice->hasActiveFocus());
        QVERIFY(!notice->property("text").toString().contains(u"<b>"_s));

        // The Domain menu shows where the keyboard is.
        auto *domain = find(u"serverPicker"_s);
        domain->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(domain->property("background").value<QQuickItem *>()->isVisible());
    }

    // A sheet that goes with its screen while open (the root view rebuilds on sign-in and language
    // changes) leaves the menu commands on.
    void aSheetDestroyedWhileOpenReleasesTheCommands()
    {
        auto &center = Kestrio::CommandCenter::shared();
        QVERIFY(!center.isSheetPresented());
        ShownItem sheetOwner = create("LoginView");
        QVERIFY(sheetOwner);
        auto *sheet = sheetOwner->findChild<QObject *>(u"forgotPasswordScreen"_s);
        QVERIFY(sheet);
        QMetaObject::invokeMethod(sheet, "open");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QVERIFY(center.isSheetPresented());
        sheetOwner.reset();
        QTRY_VERIFY(!center.isSheetPresented());
    }

    // The whole road of an add-server link: the sheet connects the stand-in, the notice names it,
    // the domain is chosen in the Domain menu and the agent signs in to it.
    void anAddServerLinkLeadsToASignIn()
    {
        const QString host = u"127.0.0.1:"_s + QString::number(m_standIn.baseUrl().port());
        Kestrio::ConnectDomainPresenter::shared().presentConnectDomain(host, u"Harbor Desk"_s);
        QTRY_VERIFY(find(u"connectDomainSubmit"_s) && find(u"connectDomainSubmit"_s)->isVisible());
        QMetaObject::invokeMethod(find(u"connectDomainSubmit"_s), "clicked");
        QTRY_VERIFY(find(u"domainConnectedToast"_s)->isVisible());
        QCOMPARE(find(u"domainConnectedToast"_s)->property("message").toString(),
                 u"Domain “Harbor Desk · "_s + host
                     + u"” connected. To sign in to it, choose it from the Domain menu."_s);
        QVERIFY(!find(u"connectDomainSubmit"_s));
        QTRY_COMPARE(find(u"domainConnectedToast"_s)->opacity(), 1.0);
        saveScreenshot(u"domain-connected.png"_s);

        auto *picker = find(u"serverPicker"_s)->property("picker").value<Kestrio::ServerPickerViewModel *>();
        QVERIFY(picker);
        picker->select(m_standIn.baseUrl().toString());
        QCOMPARE(picker->selectionTitle(), u"Harbor Desk · "_s + host);

        auto *email = find(u"loginEmailField"_s);
        email->setProperty("text", QString());
        type(u"loginEmailField"_s, u"tomas@harbor.test"_s);
        QMetaObject::invokeMethod(find(u"loginPasswordField"_s), "clear");
        type(u"loginPasswordField"_s, u"harbor-demo-2026"_s);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(m_fixture->session->isAuthenticated());
        QCOMPARE(m_fixture->session->activeAccount()->server.id(), m_standIn.baseUrl().toString());
        Kestrio::ServerLibrary::shared().remove(m_standIn.baseUrl().toString());
    }

    // Saved names come from links and agents: markup in them builds the screen without harm and
    // shows in the Domain menu as written, never as a second built-in entry.
    void theDomainMenuShowsNamesAsWritten()
    {
        auto &library = Kestrio::ServerLibrary::shared();
        QMap<QString, QString> names; // id -> name
        for (const QString &name : {u"<img src=x>Help"_s, u"Kes<b></b>trio (Default)<!--"_s}) {
            const QUrl url(u"https://markup%1.example.com"_s.arg(names.size()));
            names.insert(library.connect(*Quorvel::ServerProfile::custom(url, {}, {}, std::nullopt, name)).id(), name);
        }
        // Read while the menu is closed: its items exist already, and an open menu's check marks leave
        // images in Qt's cache that the sanitizer reports as leaked.
        auto *menu = m_window->findChild<QObject *>(u"serverPickerMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("count").toInt() >= 3);
        const auto menuItem = [menu](const QString &name) -> QQuickItem * {
            for (int index = 0; index < menu->property("count").toInt(); ++index) {
                QQuickItem *item = nullptr;
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
                if (item && item->objectName() == name)
                    return item;
            }
            return nullptr;
        };
        for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
            QQuickItem *item = menuItem(u"serverPickerItem-"_s + entry.key());
            QVERIFY2(item, qPrintable(entry.value()));
            auto *label = item->property("contentItem").value<QQuickItem *>();
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
            QVERIFY2(label->property("text").toString().startsWith(entry.value() + u'\n'),
                     qPrintable(label->property("text").toString()));
        }
        for (const QString &id : names.keys())
            library.remove(id);
    }
};

static const Kestrio::Testing::Registration<TstSignInScreens> registeredSignInScreens{"SignInScreens"};
#include "tst_SignInScreens.moc"

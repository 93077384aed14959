#include "QmlWarningGuard.h"
#include "SessionFixture.h"
#include "TestRegistry.h"

#include "StandInFixture.h"

#include "Networking/URLSessionTransport.h"
#include "Shell/QuickStyle.h"
#include "SignIn/ConnectDomainPresenter.h"
#include "SignIn/ServerPickerModel.h"

#include "KestrioQmlModules.h"
#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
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

    //! The item of that name anywhere in the window's scene, sheets on the overlay included.
    QQuickItem *find(const QString &name) { return findIn(m_window->contentItem(), name); }

    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findIn(child, name))
                return found;
        }
        return nullptr;
    }

    void saveScreenshot(const QString &file)
    {
        const QImage screenshot = m_window->grabWindow();
        QVERIFY(!screenshot.isNull());
        const QString folder = qEnvironmentVariable("KESTRIO_TEST_ARTIFACTS", QDir::currentPath());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(screenshot.save(QDir(folder).filePath(file)));
    }

    void type(const QString &field, const QString &text)
    {
        auto *item = find(field);
        QVERIFY2(item, qPrintable(field));
        item->forceActiveFocus();
        for (const QChar character : text)
            QTest::keyClick(m_window, character.toLatin1());
    }

private slots:
    void initTestCase()
    {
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
        QMetaObject::invokeMethod(find(u"connectDomainCancel"_s), "clicked");
        QTRY_VERIFY(!find(u"connectDomainAddress"_s));
    }

    void forgotPasswordOpensTheResetSheet()
    {
        QMetaObject::invokeMethod(find(u"loginForgotPasswordButton"_s), "clicked");
        QTRY_VERIFY(find(u"forgotPasswordEmail"_s) && find(u"forgotPasswordEmail"_s)->isVisible());
        QCOMPARE(find(u"forgotPasswordEmail"_s)->property("text").toString(), u"mira@harbor.test"_s);
        QVERIFY(find(u"forgotPasswordSend"_s)->isEnabled());
        saveScreenshot(u"forgot-password.png"_s);
        QMetaObject::invokeMethod(find(u"forgotPasswordDone"_s), "clicked");
        QTRY_VERIFY(!find(u"forgotPasswordEmail"_s));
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

        auto *picker = find(u"serverPicker"_s)->property("picker").value<Kestrio::ServerPickerModel *>();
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
};

static const Kestrio::Testing::Registration<TstSignInScreens> registration{"SignInScreens"};
#include "tst_SignInScreens.moc"

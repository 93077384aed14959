/*
 * Checks when an attachment address goes to the browser directly and when it waits for an answer
 * in a dialog. Each data row loads a bare window, calls openAttachmentInBrowser with a launcher
 * that records addresses instead of starting a browser, and clicks the named button if the row has
 * one. The recorded list is then compared with what the row expects, and the QML must have given
 * no warnings.
 */
#include "FindItem.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "TestRegistry.h"

#include "Attachments/OpenAttachmentInBrowser.h"
#include "Shell/QuickStyle.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray plainWindow = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 480
    height: 320
    visible: true
}
)";

// The trusted row's host is in this list; the host of the outside rows matches neither address.
const Quorvel::AttachmentURLPolicy policy(QUrl(u"https://api.example.com/"_s), {u"https://files.example.com/"_s});

} // namespace

// The fallback of media the app cannot play: the browser opens the workspace's own files at once,
// and a file from elsewhere only after the agent says Open.
class TstOpenAttachmentInBrowser : public QObject {
    Q_OBJECT

private:
    QList<QUrl> m_opened;
    Kestrio::FileLauncher::OpenURL record()
    {
        return [this](const QUrl &url) {
            m_opened.append(url);
            return true;
        };
    }

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }
    void init() { m_opened.clear(); }

    void opensTrustedAtOnceOthersAfterOpen_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opened");
        const QUrl outside(u"https://cdn.elsewhere.example.net/voice.ogg"_s);
        QTest::newRow("trusted") << QUrl(u"https://files.example.com/voice.ogg"_s) << QString() << true;
        QTest::newRow("outside, Open") << outside << u"externalOpenConfirmButton"_s << true;
        QTest::newRow("outside, Cancel") << outside << u"externalOpenCancelButton"_s << false;
    }
    void opensTrustedAtOnceOthersAfterOpen()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QQmlApplicationEngine engine;
        // Built before the QML loads, so that warnings from loading count too.
        const Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.loadData(plainWindow);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        Kestrio::openAttachmentInBrowser(url, policy, record());
        if (!answer.isEmpty()) {
            QVERIFY(m_opened.isEmpty()); // not before the agent answers
            QQuickItem *button = nullptr;
            // The dialog may take a moment to appear, so the search itself is repeated: the
            // assignment inside the condition runs again on each try.
            QTRY_VERIFY((button = AppTest::findItem(window->contentItem(), answer, AppTest::Shown::only)));
            Kestrio::Testing::clickItem(window, button);
        }
        // Comparing the whole list also catches an address opened twice.
        QCOMPARE(m_opened, opened ? QList<QUrl>{url} : QList<QUrl>());
        QCOMPARE(guard.warnings(), QStringList());
    }
};

static const Kestrio::Testing::Registration<TstOpenAttachmentInBrowser> registeredOpenAttachmentInBrowser{
    "OpenAttachmentInBrowser"};
#include "tst_OpenAttachmentInBrowser.moc"

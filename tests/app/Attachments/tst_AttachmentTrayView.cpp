#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "FindItem.h"
#include "HoldingTransport.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "Attachments/AttachmentTray.h"
#include "Shell/QuickStyle.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace AttachmentTest;
using Kestrio::AttachmentTray;

namespace {

const QByteArray window = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Attachments

ApplicationWindow {
    id: window

    required property AttachmentTray tray

    width: 420
    height: 160
    visible: true

    AttachmentTrayView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        tray: window.tray
    }

    AttachmentSourceMenu {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        tray: window.tray
    }
}
)";

} // namespace

// The tray's strip with a chip in every state, and the paperclip that feeds it.
class TstAttachmentTrayView : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::shared_ptr<HoldingTransport> m_transport = std::make_shared<HoldingTransport>();
    AttachmentTray m_tray;
    Gate m_preparation;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    //! The shown items of that name; a view's delegates are found through the item tree only.
    QList<QQuickItem *> findAll(const QString &name) const
    {
        return AppTest::findItems(m_window->contentItem(), name, AppTest::Shown::only);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        QStandardPaths::setTestModeEnabled(true);
        Kestrio::chooseQuickStyle();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_engine->setInitialProperties({{u"tray"_s, QVariant::fromValue(&m_tray)}});
        m_engine->loadData(window);
        QVERIFY2(m_engine->rootObjects().size() == 1, qPrintable(m_guard->warnings().join(u'\n')));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void showsEveryStateOfAChip()
    {
        const Quorvel::UploadAPI upload = uploadOver(m_transport);
        // Ready, then failed, then one held while uploading, and one still being prepared.
        enqueueUpload(m_transport->scripted, u"f1"_s);
        Kestrio::Testing::waitForTask(m_tray.addSources({source(u"report.final.pdf"_s)}, u"c1"_s, upload));
        enqueueTicket(m_transport->scripted, u"f2"_s);
        m_transport->scripted.enqueue(answer(403, "AccessDenied\n"));
        Kestrio::Testing::waitForTask(m_tray.addSources({source(u"README"_s)}, u"c1"_s, upload));
        QTRY_COMPARE(findAll(u"attachmentTrayProblem"_s).size(), 1);
        m_transport->holdTransfers = true;
        enqueueUpload(m_transport->scripted, u"f3"_s);
        QCoro::Task<> uploading = m_tray.addSources({source(u"IMG_0042.heic"_s)}, u"c1"_s, upload);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->held == 1; }));
        m_transport->progress(390, 1000);
        QCoro::Task<> preparing = m_tray.addSources({source(u"notes.txt"_s, &m_preparation)}, u"c1"_s, upload);
        QCOMPARE(m_tray.count(), 4);

        QTRY_COMPARE(findAll(u"attachmentRemoveButton"_s).size(), 4);
        QCOMPARE(findAll(u"attachmentRetryButton"_s).size(), 1);
        QCOMPARE(AppTest::accessibleName(findAll(u"attachmentRemoveButton"_s).at(2)), u"Remove IMG_0042.heic"_s);
        QCOMPARE(AppTest::accessibleName(findAll(u"attachmentRetryButton"_s).at(0)),
                 u"Upload failed: "_s + m_tray.items().at(1).failure + u". Retry"_s);
        // A later pick admitted whole clears the tray's notice; the failed chip keeps its text.
        QVERIFY(findAll(u"attachmentTrayProblem"_s).isEmpty());
        QVERIFY(AppTest::saveScreenshot(*m_window, u"attachment-tray.png"_s));

        m_transport->gate.open();
        m_preparation.open();
        Kestrio::Testing::waitForTask(std::move(uploading));
        Kestrio::Testing::waitForTask(std::move(preparing));
    }

    void thePaperclipIsOffWhileTheTrayIsFull()
    {
        QQuickItem *paperclip = AppTest::findItem(m_window->contentItem(), u"attachButton"_s);
        QVERIFY(paperclip);
        QCOMPARE(AppTest::accessibleName(paperclip), u"Add attachment"_s);
        QVERIFY(paperclip->isEnabled());
        Kestrio::Testing::waitForTask(m_tray.addSources(broken(6), u"c1"_s, uploadOver(m_transport)));
        QCOMPARE(m_tray.count(), 10);
        QVERIFY(!paperclip->isEnabled());
    }
};

static const Kestrio::Testing::Registration<TstAttachmentTrayView> registeredAttachmentTrayView{"AttachmentTrayView"};
#include "tst_AttachmentTrayView.moc"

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

// The tray's strip with a chip in every state (Retry only where the bytes were kept), and the
// paperclip that feeds it.
class TstAttachmentTrayView : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    std::shared_ptr<HoldingTransport> m_transport = std::make_shared<HoldingTransport>();
    AttachmentTray m_tray;
    Gate m_preparation;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    //! What a screen reader says after the item's name.
    static QString description(const QObject *item)
    {
        for (const QObject *child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                return child->property("description").toString();
        }
        return {};
    }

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
        // A file that could not even be read keeps no bytes to send again.
        Kestrio::Testing::waitForTask(m_tray.addSources({broken(u"scan.pdf"_s)}, u"c1"_s, upload));
        m_transport->holdTransfers = true;
        enqueueUpload(m_transport->scripted, u"f3"_s);
        QCoro::Task<> uploading = m_tray.addSources({source(u"IMG_0042.heic"_s)}, u"c1"_s, upload);
        QVERIFY(QTest::qWaitFor([this] { return m_transport->held == 1; }));
        // Before any byte moves the chip says the upload is starting, not "0%".
        const QModelIndex held = m_tray.index(3);
        QCOMPARE(m_tray.data(held, AttachmentTray::ProgressTextRole).toString(), u"Starting…"_s);
        m_transport->progress(390, 1000);
        QCOMPARE(m_tray.data(held, AttachmentTray::ProgressTextRole).toString(), u"37%"_s);
        QCoro::Task<> preparing = m_tray.addSources({source(u"notes.txt"_s, &m_preparation)}, u"c1"_s, upload);
        QCOMPARE(m_tray.count(), 5);

        QTRY_COMPARE(findAll(u"attachmentRemoveButton"_s).size(), 5);
        QCOMPARE(AppTest::accessibleName(findAll(u"attachmentRemoveButton"_s).at(3)), u"Remove IMG_0042.heic"_s);
        const QList<QQuickItem *> retries = findAll(u"attachmentRetryButton"_s);
        QCOMPARE(retries.size(), 1);
        // Named for what it does; the failure, in its own sentence, is its description.
        QCOMPARE(AppTest::accessibleName(retries.at(0)), u"Retry uploading README"_s);
        QCOMPARE(description(retries.at(0)), m_tray.items().at(1).failure);
        QCOMPARE(description(findAll(u"attachmentRemoveButton"_s).at(2)), u"Couldn’t read “scan.pdf”."_s);
        // Files, which have no picture, show their names.
        QStringList names;
        for (const QQuickItem *name : findAll(u"attachmentChipName"_s))
            names << name->property("text").toString();
        QCOMPARE(names,
                 (QStringList{u"report.final.pdf"_s, u"README"_s, u"scan.pdf"_s, u"IMG_0042.heic"_s, u"notes.txt"_s}));
        // A later pick admitted whole clears the tray's notice; the failed chip keeps its text.
        QVERIFY(findAll(u"attachmentTrayProblem"_s).isEmpty());
        QVERIFY(AppTest::saveScreenshot(*m_window, u"attachment-tray.png"_s));

        m_transport->gate.open();
        m_preparation.open();
        Kestrio::Testing::waitForTask(std::move(uploading));
        Kestrio::Testing::waitForTask(std::move(preparing));

        // Retry from the keys: the button goes while the upload runs, the keys stay on its chip.
        m_transport->holdTransfers = false;
        m_transport->scripted.enqueue(answer(200));
        enqueueConfirmation(m_transport->scripted, u"f2"_s);
        retries.at(0)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_window, Qt::Key_Space);
        QQuickItem *focused = m_window->activeFocusItem();
        QVERIFY(focused);
        QCOMPARE(AppTest::accessibleName(focused), u"Remove README"_s);
        QTRY_COMPARE(m_tray.items().at(1).state, AttachmentTray::Ready);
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

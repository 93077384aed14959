/*
 * Loads a small QML window around one placeholder card and measures its title item once the window
 * is on screen. Each data row gives the three texts and whether the title should be elided, and
 * gets its own engine, window and warning guard, so neither layout nor warnings carry over between
 * rows.
 */
#include "FindItem.h"
#include "QmlWarningGuard.h"
#include "TestRegistry.h"

#include "Shell/QuickStyle.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The card gets no width or anchors here, so its size is its own and not the window's 400. The
// texts are required properties of the root, which is where the engine's initial properties go.
const QByteArray placeholderWindow = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Attachments

ApplicationWindow {
    id: window

    required property string cardTitle
    required property string cardDetail
    required property string cardSource

    width: 400
    height: 120
    visible: true

    ExternalAttachmentPlaceholder {
        symbol: "🎙️"
        title: window.cardTitle
        detail: window.cardDetail
        source: window.cardSource
    }
}
)";

} // namespace

// The card of a picture, video or voice message from outside the workspace: its name takes the
// room the card has, whatever the width of the lines below it.
class TstExternalAttachmentPlaceholder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }

    void theNameTakesTheRoomTheCardHas_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("cut");
        QTest::newRow("shorter lines below") << u"quarterly-voice-note.mp3"_s << u"Load"_s << u"From x.net"_s << false;
        // The case where the lines below are wider than the title: the title must still come out
        // whole.
        QTest::newRow("longer lines below") << u"voice-note-3.mp3"_s << u"External file · Click to load"_s
                                            << u"From media.elsewhere.example.net"_s << false;
        QTest::newRow("longer than the card")
            << u"a-voice-message-recorded-on-the-way-to-the-airport.mp3"_s << u"Load"_s << u"From x.net"_s << true;
    }
    void theNameTakesTheRoomTheCardHas()
    {
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, source);
        QFETCH(bool, cut);
        QQmlApplicationEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        // Has to come before loadData(): without values for its required properties the window
        // isn't created and there is no root object.
        engine.setInitialProperties({{u"cardTitle"_s, title}, {u"cardDetail"_s, detail}, {u"cardSource"_s, source}});
        engine.loadData(placeholderWindow);
        QVERIFY2(engine.rootObjects().size() == 1, qPrintable(guard.warnings().join(u'\n')));
        auto *shown = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
        QQuickItem *name = AppTest::findItem(shown->contentItem(), u"externalAttachmentTitle"_s);
        QVERIFY(name);
        QCOMPARE(name->property("truncated").toBool(), cut);
        // The title may be at most 192 wide in every row, cut or not.
        QVERIFY(name->width() <= 230 - 38);
        // A title that fits is exactly as wide as its text. One that is cut has a natural width
        // beyond its room, so the two would differ.
        if (!cut)
            QCOMPARE(name->width(), name->implicitWidth());
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstExternalAttachmentPlaceholder> registeredExternalAttachmentPlaceholder{
    "ExternalAttachmentPlaceholder"};
#include "tst_ExternalAttachmentPlaceholder.moc"

/*
 * Checks the quote above the composer at two levels: the strings ReplyPreview::of() makes from a
 * message, then the bar itself in a window. Both use target() to build the quoted message. Each
 * row of the window test loads an engine of its own, so it starts without a bar, sets a reply
 * target on the model, examines the bar that appears and clicks it away again.
 */
#include "AccessibleName.h"
#include "EnglishTexts.h"
#include "KitTestValues.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include "Composer/ComposerModel.h"
#include "Composer/ReplyPreview.h"
#include "Controls/Theme.h"
#include "Shell/QuickStyle.h"

#include "KestrioQmlModules.h"
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::ReplyPreview;
using Quorvel::Message;
using Quorvel::MessageSenderType;

namespace {

// The window hands out its model so that a test can set the quote from C++. The composer is
// anchored to the bottom edge, so it can only grow upwards when the bar is added.
const QByteArray previewBarWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Composer

ApplicationWindow {
    readonly property ComposerModel model: composerModel

    width: 640
    height: 300
    visible: true

    ComposerModel {
        id: composerModel
    }
    ComposerView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        composer: composerModel
    }
}
)";

// Content without a value stands for a message that has no text at all, which is not the same
// input as an empty or blank text.
Message target(const QString &sender, const std::optional<QString> &content, bool internal = false)
{
    Message message;
    message.id = u"q-1"_s;
    message.senderType = MessageSenderType(sender);
    message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
    message.content = content;
    message.isInternal = internal;
    return message;
}

} // namespace

// The bar above the composer while a message is quoted: whom the reply answers, one line of the
// quote, its accent, and the button that drops the quote.
class TstReplyPreviewBar : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::chooseQuickStyle();
    }

    void preview_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<std::optional<QString>>("content");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        // Exactly at the limit: 80 characters stay whole. With a "b" added the text is cut after
        // the 80th and "…" is put in its place, so 81 characters are shown.
        const QString eighty = QString(80, u'a');
        // Each run of blanks, tabs and line breaks becomes one blank and the ends are trimmed,
        // which makes the quote fit on one line.
        QTest::newRow("visitor, lines made one") << u"CONTACT"_s << std::optional(u" It  crashed\n\ttwice. "_s)
                                                 << u"Replying to Customer"_s << u"It crashed twice."_s;
        QTest::newRow("exactly 80 characters")
            << u"AGENT"_s << std::optional(eighty) << u"Replying to Agent"_s << eighty;
        QTest::newRow("81 characters") << u"AI"_s << std::optional(eighty + u'b') << u"Replying to AI Assistant"_s
                                       << eighty + u'…';
        QTest::newRow("attachment only") << u"CONTACT"_s << std::optional<QString>() << u"Replying to Customer"_s
                                         << u"Attachment"_s;
        // Blank text is treated like missing text. Otherwise the bar would show an empty line for
        // it.
        QTest::newRow("blank text") << u"CONTACT"_s << std::optional(u" \n "_s) << u"Replying to Customer"_s
                                    << u"Attachment"_s;
        // A sender type without a name of its own is shown by its raw value in ordinary capitals,
        // "BOT" as "Bot", and the quote still appears.
        QTest::newRow("unknown sender") << u"BOT"_s << std::optional(u"beep"_s) << u"Replying to Bot"_s << u"beep"_s;
    }
    void preview()
    {
        QFETCH(QString, sender);
        QFETCH(std::optional<QString>, content);
        const ReplyPreview preview = ReplyPreview::of(target(sender, content));
        QTEST(preview.header, "header");
        QTEST(preview.text, "text");
    }

    // Shown while a message is quoted, with an orange accent for an internal note; the cancel
    // button drops the quote and the bar with it.
    void theBarFollowsTheQuote_data()
    {
        QTest::addColumn<bool>("internal");
        QTest::newRow("public") << false;
        QTest::newRow("internal note") << true;
    }
    void theBarFollowsTheQuote()
    {
        QFETCH(bool, internal);
        QQmlApplicationEngine engine;
        // Made after the engine, so it is destroyed before it, and made before the QML is loaded,
        // so it hears the warnings from loading.
        Kestrio::Testing::QmlWarningGuard guard(engine);
        engine.loadData(previewBarWindowQml);
        QVERIFY(engine.rootObjects().size() == 1);
        auto *shown = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(shown && QTest::qWaitForWindowExposed(shown));
        auto &model = *shown->property("model").value<Kestrio::ComposerModel *>();
        // The lookup would find a hidden bar too, so this shows that the bar does not exist until
        // a message is quoted.
        QVERIFY(!shown->findChild<QQuickItem *>(u"replyPreviewBar"_s));
        QQuickItem *box = shown->findChild<QQuickItem *>(u"composerBox"_s);
        // Kept from before the quote, to compare with the box's place once the bar is there.
        const qreal boxTop = box->mapToScene({}).y();

        model.setReplyTarget(target(u"CONTACT"_s, u"Where is my parcel?"_s, internal));
        QQuickItem *bar = nullptr;
        QTRY_VERIFY((bar = shown->findChild<QQuickItem *>(u"replyPreviewBar"_s)));
        QCOMPARE(shown->findChild<QQuickItem *>(u"replyPreviewHeader"_s)->property("text").toString(),
                 u"↩ Replying to Customer"_s);
        QCOMPARE(shown->findChild<QQuickItem *>(u"replyPreviewText"_s)->property("text").toString(),
                 u"Where is my parcel?"_s);
        // The field moves down to make room rather than being covered, once the rows above it are laid out.
        QTRY_VERIFY(box->mapToScene({}).y() >= bar->mapToScene({}).y() + bar->height());
        // A smaller y is higher up. The composer grows from the bottom edge, so the box may rise
        // or stay but must not end up lower than it was without the bar.
        QVERIFY(box->mapToScene({}).y() <= boxTop);
        const Kestrio::Theme &theme = Kestrio::Theme::shared();
        bool accentFound = false;
        for (QQuickItem *child : bar->childItems()) {
            // The accent stripe has no name to search for and is known by its width of 3. A stripe
            // of another width would not be found, and accentFound then fails the test instead of
            // letting it pass unchecked.
            if (child->width() == 3) {
                QCOMPARE(child->property("color").value<QColor>(),
                         internal ? theme.orangeAccent() : theme.primaryInk());
                accentFound = true;
            }
        }
        QVERIFY(accentFound);
        // Each row has its own file name, so the note's picture does not overwrite the other one.
        QVERIFY(AppTest::saveScreenshot(*shown, internal ? u"reply-bar-note.png"_s : u"reply-bar.png"_s));

        QQuickItem *cancel = shown->findChild<QQuickItem *>(u"cancelReplyButton"_s);
        QCOMPARE(AppTest::accessibleName(cancel), u"Cancel reply"_s);
        QTest::mouseClick(shown, Qt::LeftButton, {},
                          cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
        // The model drops the quote during the click itself, while the bar is removed a little
        // later and has to be awaited.
        QCOMPARE(model.replyTarget(), std::nullopt);
        QTRY_VERIFY(!shown->findChild<QQuickItem *>(u"replyPreviewBar"_s));
        // Checked last, so that warnings raised while the bar is taken down count as well.
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstReplyPreviewBar> registeredReplyPreviewBar{"ReplyPreviewBar"};
#include "tst_ReplyPreviewBar.moc"

#include "EnglishTexts.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "OpenConversation.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "WaitForTask.h"

#include "CannedResponseRoutes.h"
#include "ConversationStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using StoredConversation = StandIn::ConversationStore::Conversation;

namespace {

// The keys whose strings people or servers wrote: names, titles, texts, notes, file names, reasons.
const QSet<QString> writtenKeys{u"name"_s,    u"title"_s,  u"content"_s,        u"comment"_s, u"agentName"_s,
                                u"reason"_s,  u"detail"_s, u"ratedAgentName"_s, u"text"_s,    u"city"_s,
                                u"browser"_s, u"os"_s,     u"value"_s,          u"email"_s};

// The value with `markup` put before every string under one of `keys`.
QJsonValue marked(const QJsonValue &value, const QString &key, const QString &markup,
                  const QSet<QString> &keys = writtenKeys)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = marked(it.value(), it.key(), markup, keys);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue element : value.toArray())
            array.append(marked(element, key, markup, keys));
        return array;
    }
    if (value.isString() && keys.contains(key))
        return markup + value.toString();
    return value;
}

// Every shown text item below `item` that reads markup: what each reads, and those that would draw it
// as markup instead of as the text it is.
void collectMarkup(QQuickItem *item, const QString &markup, QStringList &shown, QStringList &formatted)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QVariant format = item->property("textFormat");
    const QString text = item->property("text").toString();
    if (text.contains(markup)) {
        shown.append(text);
        // Only plain text (0) shows the characters as they are; rich, styled, automatic and markdown
        // text would load the picture and swallow the tags.
        if (format.isValid() && format.toInt() != 0)
            formatted.append(u"%1 (%2, format %3): %4"_s
                                 .arg(item->objectName(), QString::fromLatin1(item->metaObject()->className()))
                                 .arg(format.toInt())
                                 .arg(text));
    }
    const QString placeholder = item->property("placeholderText").toString();
    if (placeholder.contains(markup))
        formatted.append(u"placeholder of %1: %2"_s.arg(item->objectName(), placeholder));
    for (QQuickItem *child : item->childItems())
        collectMarkup(child, markup, shown, formatted);
}

} // namespace

// Text the program did not write is shown as the text it is, never as markup: a workspace whose
// visitor names, titles, messages, notes, file names, quick replies, agent and workspace names and
// AI reasons all begin with markup, with a picture on a listener of the test, is toured through the
// inbox, the conversation, its ⋯ menu, rename, rating and profile sheets, quick replies and Settings.
// Every text that reads the markup shows it as plain text, and nothing is ever fetched from the
// listener.
class TstMarkupStaysText : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;
    QTcpServer m_listener;
    int m_fetches = 0;
    QString m_markup;
    QTemporaryDir m_seedFolder;
    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) const
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }

    //! A shown item, or a sheet (a popup) that is open, of that name.
    bool isShown(const QString &name) const
    {
        if (find(name))
            return true;
        const QObject *sheet = m_window->findChild<QObject *>(name);
        return sheet && sheet->property("visible").toBool();
    }

    [[nodiscard]] bool waitFor(const QString &name) const
    {
        return QTest::qWaitFor([&] { return isShown(name); }, patience);
    }

    //! The shown menu item that opens the submenu of that name.
    static QQuickItem *opening(QQuickItem *item, const QString &subMenu)
    {
        if (!item->isVisible())
            return nullptr;
        const auto *menu = item->property("subMenu").value<QObject *>();
        if (menu && menu->objectName() == subMenu)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = opening(child, subMenu))
                return found;
        }
        return nullptr;
    }

    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        if (!item)
            item = opening(m_window->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        Kestrio::Testing::clickItem(m_window, item);
    }

    // What the window shows now reads some of the markup, and all of it as plain text.
    void checkShown(const QString &where)
    {
        // Let what was just opened finish its transition and its pictures.
        QTest::qWait(300);
        QStringList shown;
        QStringList formatted;
        collectMarkup(m_window->contentItem(), m_markup, shown, formatted);
        QVERIFY2(!shown.isEmpty(), qPrintable(where + u": no text of the workspace is shown"_s));
        QVERIFY2(formatted.isEmpty(), qPrintable(where + u":\n"_s + formatted.join(u'\n')));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"markup-%1.png"_s.arg(where)));
    }

    [[nodiscard]] bool writeSeed(const QString &path) const
    {
        QFile builtIn(QString::fromLatin1(StandIn::SeedData::builtInPath));
        QFile seed(path);
        if (!builtIn.open(QIODevice::ReadOnly) || !seed.open(QIODevice::WriteOnly))
            return false;
        // The names of the workspaces and agents; what the agents sign in with stays.
        const QJsonValue root = marked(QJsonDocument::fromJson(builtIn.readAll()).object(), {}, m_markup, {u"name"_s});
        return seed.write(QJsonDocument(root.toObject()).toJson()) > 0;
    }

    void markConversations()
    {
        StandIn::ConversationStore &store = m_standIn.server().conversations();
        for (const StoredConversation *stored : store.conversations(harbor)) {
            StoredConversation conversation = *stored;
            conversation.visitor = marked(conversation.visitor, {}, m_markup).toObject();
            if (conversation.title)
                conversation.title = m_markup + *conversation.title;
            for (QJsonObject &message : conversation.messages)
                message = marked(message, {}, m_markup).toObject();
            if (conversation.rating)
                conversation.rating = marked(*conversation.rating, {}, m_markup).toObject();
            for (QString &tag : conversation.tags)
                tag.prepend(m_markup);
            store.insert(harbor, std::move(conversation));
        }
        QJsonArray replies;
        for (const char *shortcut : {"refund", "greet"}) {
            replies.append(QJsonObject{{u"id"_s, u"cr-%1"_s.arg(QLatin1String(shortcut))},
                                       {u"shortcut"_s, QLatin1String(shortcut)},
                                       {u"title"_s, m_markup + u"Title"_s},
                                       {u"content"_s, m_markup + u"Content"_s},
                                       {u"usageCount"_s, 0},
                                       {u"createdAt"_s, u"2026-01-05T09:00:00.000Z"_s},
                                       {u"updatedAt"_s, u"2026-02-10T14:30:00.000Z"_s}});
        }
        m_standIn.server().cannedResponses().replaceList(harbor, replies);
    }

    //! A harbor conversation the seed rated.
    QString ratedConversation()
    {
        for (const StoredConversation *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (conversation->rating)
                return conversation->id;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_texts.isInstalled());
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
                ++m_fetches;
                socket->abort();
                socket->deleteLater();
            }
        });
        m_markup = uR"(<img src="http://127.0.0.1:%1/leak.png"><b>&amp;</b> )"_s.arg(m_listener.serverPort());
        QVERIFY(m_seedFolder.isValid());
        const QString seed = m_seedFolder.filePath(u"seed.json"_s);
        QVERIFY(writeSeed(seed));
        StandIn::StandInServer::Options options;
        options.seedPath = seed;
        QVERIFY(m_standIn.start(options));
        markConversations();

        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_live->fixture.settle());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        m_window->resize(1280, 860);
    }

    void cleanupTestCase()
    {
        if (m_live)
            Kestrio::Testing::waitForTask(m_live->fixture.session->signOutAll());
        m_engine.reset();
        m_live.reset();
    }

    void cleanup() { QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n'))); }

    void tour()
    {
        const AppTest::OpenedConversation showcaseOpen = AppTest::openConversation(*m_window, showcase);
        QVERIFY(showcaseOpen.screen);
        QVERIFY(m_live->fixture.settle());
        checkShown(u"inbox-and-conversation"_s);

        click(u"conversationActionsMenu"_s);
        QVERIFY(waitFor(u"conversationRenameButton"_s));
        click(u"assignMenu"_s);
        QVERIFY(waitFor(u"unassignMenuItem"_s));
        checkShown(u"actions-menu"_s);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!isShown(u"conversationRenameButton"_s));

        click(u"conversationActionsMenu"_s);
        QVERIFY(waitFor(u"conversationRenameButton"_s));
        click(u"conversationRenameButton"_s);
        QVERIFY(waitFor(u"renameConversationField"_s));
        checkShown(u"rename"_s);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!isShown(u"renameConversationField"_s));

        click(u"conversationActionsMenu"_s);
        QVERIFY(waitFor(u"visitorDetailsMenuItem"_s));
        click(u"visitorDetailsMenuItem"_s);
        QVERIFY(waitFor(u"visitorProfileSheet"_s));
        QVERIFY(m_live->fixture.settle());
        checkShown(u"profile"_s);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!isShown(u"visitorProfileSheet"_s));

        // Quick replies: the suggestions of a "/" and the picker.
        click(u"replyTextField"_s);
        QTest::keyClick(m_window, Qt::Key_Slash);
        QVERIFY(m_live->fixture.settle());
        QVERIFY(waitFor(u"cannedSuggestionList"_s));
        checkShown(u"quick-reply-suggestions"_s);
        QTest::keyClick(m_window, Qt::Key_Backspace);
        click(u"quickRepliesButton"_s);
        QVERIFY(waitFor(u"cannedResponsePicker"_s));
        checkShown(u"quick-reply-picker"_s);
        click(u"cannedResponsePickerCancel"_s);
        QTRY_VERIFY(!isShown(u"cannedResponsePicker"_s));

        // A rated conversation and its rating sheet.
        const QString rated = ratedConversation();
        QVERIFY(!rated.isEmpty());
        QObject *inbox = find(u"inboxView"_s)->property("screen").value<QObject *>();
        inbox->setProperty("selectedConversationId", rated);
        QVERIFY(waitFor(u"conversationRatingBadge"_s));
        click(u"conversationRatingBadge"_s);
        QVERIFY(waitFor(u"conversationRatingSheet"_s));
        checkShown(u"rating"_s);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!isShown(u"conversationRatingSheet"_s));

        click(u"settingsButton"_s);
        QVERIFY(waitFor(u"settingsScreen"_s));
        checkShown(u"settings"_s);

        QVERIFY(m_live->fixture.settle());
        QTest::qWait(300);
        QCOMPARE(m_fetches, 0);
    }
};

static const Kestrio::Testing::Registration<TstMarkupStaysText> registeredMarkupStaysText{"MarkupStaysText"};
#include "tst_MarkupStaysText.moc"

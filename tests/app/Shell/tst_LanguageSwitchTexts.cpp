#include "AccessibleName.h"
#include "FindItem.h"
#include "LiveHarborSession.h"
#include "MainWindowLoader.h"
#include "QmlWarningGuard.h"
#include "Screenshot.h"
#include "StandInFixture.h"
#include "StandInSeed.h"
#include "TestRegistry.h"
#include "TextCatalogueFile.h"
#include "WaitForTask.h"

#include "ConversationStore.h"

#include "Composer/ComposerModel.h"
#include "Conversation/ConversationScreen.h"
#include "Conversation/ConversationViewModel.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "Shell/LanguageSwitcher.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

using namespace Qt::Literals::StringLiterals;
using namespace Kestrio::Testing::StandInSeed;
using Quorvel::AppLanguage;

namespace {

//! Tells a text of the program's catalogues left in English from one in another language: it reads
//! as an English default (an argument standing for anything) and as no text of the other language.
//! Texts that read the same in both languages, and texts without two letters in a row outside their
//! arguments ("%1 (%2)"), say nothing of the language and are not counted. Data from the server is
//! not a text of ours, and reads as none of them.
class EnglishLeftovers {
public:
    explicit EnglishLeftovers(const QString &code)
    {
        const Quorvel::AppLocalization::Controller other(
            code, [] { return QStringList(); }, [] { return QLocale::c(); });
        QStringList otherPatterns;
        for (const QString &base : Kestrio::LanguageSwitcher::programCatalogues()) {
            const QString file = QFileInfo(base).fileName() + u".ts"_s;
            QString error;
            const auto entries
                = AppTest::catalogueEntries(QDir(QStringLiteral(KESTRIO_EXTRACTED_TEXTS_DIR)).filePath(file), error);
            m_error += error;
            for (const AppTest::CatalogueEntry &entry : entries) {
                const QByteArray key = entry.id.toUtf8();
                const QString translated = other.text(base, key.constData());
                if (saysSomething(translated))
                    otherPatterns.append(patternOf(translated));
                if (translated == entry.source || !saysSomething(entry.source))
                    continue;
                m_english.append({entry.id, QRegularExpression(anchored(patternOf(entry.source)), options)});
            }
        }
        m_other = QRegularExpression(anchored(otherPatterns.join(u'|')), options);
    }

    //! Why the catalogues could not be read; empty when they were.
    [[nodiscard]] const QString &error() const { return m_error; }

    //! The id of the English text the text reads as, when it reads as no text of the other language.
    [[nodiscard]] std::optional<QString> englishId(const QString &text) const
    {
        if (m_other.match(text).hasMatch())
            return std::nullopt;
        for (const auto &[id, pattern] : m_english) {
            if (pattern.match(text).hasMatch())
                return id;
        }
        return std::nullopt;
    }

    //! Every text shown below the item that is left in English, one line each: the item, the text,
    //! the id. Each text is looked at whole and in the parts a line break or a " · " joins.
    [[nodiscard]] QStringList shownBelow(QQuickItem *item) const
    {
        QStringList found;
        collect(item, found);
        return found;
    }

private:
    static constexpr auto options = QRegularExpression::DotMatchesEverythingOption;

    static QString anchored(const QString &pattern) { return QRegularExpression::anchoredPattern(pattern); }

    //! The text with each argument standing for anything.
    static QString patternOf(const QString &text)
    {
        QString pattern;
        qsizetype at = 0;
        for (auto match = AppTest::placeholderPattern().globalMatch(text); match.hasNext();) {
            const auto argument = match.next();
            pattern += QRegularExpression::escape(text.mid(at, argument.capturedStart() - at)) + u".*"_s;
            at = argument.capturedEnd();
        }
        return u"(?:"_s + pattern + QRegularExpression::escape(text.mid(at)) + u')';
    }

    static bool saysSomething(QString text)
    {
        static const QRegularExpression word(u"\\p{L}{2}"_s);
        return text.remove(AppTest::placeholderPattern()).contains(word);
    }

    //! What the item shows and what a screen reader says for it.
    static QStringList textsOf(const QQuickItem *item)
    {
        QStringList texts;
        for (const char *name : {"text", "placeholderText"}) {
            const QVariant value = item->property(name);
            if (value.typeId() != QMetaType::QString)
                continue;
            QString text = value.toString();
            // Rich text is read as it is drawn.
            if (text.contains(u'<') && item->property("textFormat").toInt() != Qt::PlainText)
                text = QTextDocumentFragment::fromHtml(text).toPlainText();
            texts.append(text);
        }
        texts.append(AppTest::accessibleName(item));
        for (const QObject *child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                texts.append(child->property("description").toString());
        }
        return texts;
    }

    void collect(QQuickItem *item, QStringList &found) const
    {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        static const QRegularExpression joints(u"\n| · "_s);
        for (const QString &text : textsOf(item)) {
            QStringList parts = text.split(joints, Qt::SkipEmptyParts);
            parts.prepend(text);
            for (const QString &part : std::as_const(parts)) {
                if (const auto id = englishId(part.trimmed())) {
                    found.append(u"%1 (%2): \"%3\" (%4)"_s.arg(
                        item->objectName(), QString::fromLatin1(item->metaObject()->className()), text, *id));
                    break;
                }
            }
        }
        for (QQuickItem *child : item->childItems())
            collect(child, found);
    }

    QList<std::pair<QString, QRegularExpression>> m_english;
    QRegularExpression m_other;
    QString m_error;
};

} // namespace

// A switch to French with the inbox, a conversation (its rating badge, a quoted message in the reply
// bar, quick-reply suggestions), Settings and the visitor profile on screen leaves no text of ours in
// English: every item's text, placeholder and spoken name is walked. The switch rebuilds the window,
// which brings the conversation and Settings back; the quote and the profile, which it does not keep,
// are shown again before the walk.
class TstLanguageSwitchTexts : public QObject {
    Q_OBJECT

    Kestrio::Testing::StandInFixture m_standIn;
    QNetworkAccessManager m_network;
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppTest::LiveHarborSession> m_live;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Kestrio::LanguageSwitcher> m_switcher;
    std::unique_ptr<Kestrio::Testing::QmlWarningGuard> m_guard;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name)
    {
        return AppTest::findItem(m_window->contentItem(), name, AppTest::Shown::only);
    }

    QQuickItem *waitFor(const QString &name)
    {
        QQuickItem *item = nullptr;
        return QTest::qWaitFor([&] { return (item = find(name)) != nullptr; }, patience) ? item : nullptr;
    }

    //! What the opened sheet of that name draws; none while it is not open.
    QQuickItem *openedSheet(const QString &name)
    {
        for (QObject *sheet : m_window->findChildren<QObject *>(name)) {
            const auto *content = sheet->property("contentItem").value<QQuickItem *>();
            if (sheet->property("opened").toBool() && content)
                return content->parentItem();
        }
        return nullptr;
    }

    //! The seeded conversation with a score from its visitor.
    QString ratedConversation()
    {
        for (const auto *conversation : m_standIn.server().conversations().conversations(harbor)) {
            if (conversation->rating && conversation->rating->value(u"score").toInt() > 0)
                return conversation->id;
        }
        return {};
    }

    //! The shown conversation's screen once it shows its detail and the server has answered all.
    Kestrio::ConversationScreen *shownConversation()
    {
        QQuickItem *view = waitFor(u"conversationScreen"_s);
        auto *screen = view ? qvariant_cast<Kestrio::ConversationScreen *>(view->property("screen")) : nullptr;
        if (!screen || !QTest::qWaitFor([screen] { return screen->model()->hasDetail(); }, patience)
            || !m_live->fixture.settle())
            return nullptr;
        return screen;
    }

    //! Quotes the conversation's first message and shows the visitor's profile over what is shown.
    bool quoteAndShowTheProfile(Kestrio::ConversationScreen &screen)
    {
        screen.composer()->setReplyTarget(screen.model()->messages().first());
        QMetaObject::invokeMethod(&screen, "visitorDetailsRequested");
        return waitFor(u"replyPreviewBar"_s) && waitFor(u"visitorProfileList"_s) && m_live->fixture.settle();
    }

private slots:
    void initTestCase()
    {
        Kestrio::Testing::prepareForTheMainWindow();
        QVERIFY(m_folder.isValid() && m_standIn.start());
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.conf"_s), QSettings::IniFormat);
        Quorvel::AppLanguageStore(*m_settings).setLanguage(AppLanguage::english);
        m_live = std::make_unique<AppTest::LiveHarborSession>(m_network, m_standIn.baseUrl());
        QVERIFY(m_live->fixture.settle());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_guard = std::make_unique<Kestrio::Testing::QmlWarningGuard>(*m_engine);
        m_switcher = std::make_unique<Kestrio::LanguageSwitcher>(*m_engine, Quorvel::AppLanguageStore(*m_settings));
        Kestrio::AppLanguageSwitch::setShared(m_switcher.get());
        m_window = Kestrio::Testing::loadMainWindow(*m_engine);
        QVERIFY2(m_window, qPrintable(m_guard->warnings().join(u'\n')));
        m_window->resize(1200, 800);
    }

    void cleanupTestCase()
    {
        m_switcher->switchTo(AppLanguage::english);
        m_engine.reset();
        Kestrio::AppLanguageSwitch::setShared(nullptr);
        m_switcher.reset();
        Kestrio::Testing::waitForTask(m_live->fixture.session->signOutAll());
        m_live.reset();
        Quorvel::AppLocalization::apply(AppLanguage::english);
    }

    void noTextOfOursStaysInEnglish()
    {
        const EnglishLeftovers english(u"fr"_s);
        QVERIFY2(english.error().isEmpty(), qPrintable(english.error()));

        QQuickItem *inbox = waitFor(u"inboxView"_s);
        QVERIFY(inbox);
        QObject *inboxScreen = inbox->property("screen").value<QObject *>();
        const QString rated = ratedConversation();
        QVERIFY(!rated.isEmpty());
        inboxScreen->setProperty("selectedConversationId", rated);
        Kestrio::ConversationScreen *screen = shownConversation();
        QVERIFY(screen);
        QVERIFY(find(u"conversationRatingBadge"_s));
        QQuickItem *field = find(u"replyTextField"_s);
        QVERIFY(field);
        Kestrio::Testing::clickItem(m_window, field);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar character : u"/ref"_s)
            QTest::keyClick(m_window, character.toLatin1());
        QVERIFY(waitFor(u"cannedSuggestion_cr-ref"_s));
        QVERIFY(quoteAndShowTheProfile(*screen));
        QMetaObject::invokeMethod(inbox, "settingsRequested");
        QVERIFY(waitFor(u"languageLink"_s));
        QVERIFY(QTest::qWaitFor([this] { return openedSheet(u"settingsScreen"_s) != nullptr; }, patience));
        Kestrio::Testing::clickItem(m_window, find(u"languageLink"_s));
        QQuickItem *french = waitFor(u"languageOption.fr"_s);
        QVERIFY(french);
        // A page still sliding in would take the click at the place it is leaving.
        QObject *settings = m_window->findChild<QObject *>(u"settingsScreen"_s);
        QVERIFY(QTest::qWaitFor(
            [settings] { return !settings->property("stack").value<QObject *>()->property("busy").toBool(); },
            patience));

        // In English, the walk finds texts of ours in every part named above.
        const auto foundIn = [&](QQuickItem *part) { return part && !english.shownBelow(part).isEmpty(); };
        for (const QString &part : {u"inboxList"_s, u"conversationRatingBadge"_s, u"replyPreviewBar"_s,
                                    u"cannedSuggestionList"_s, u"visitorProfileList"_s})
            QVERIFY2(foundIn(find(part)), qPrintable(part));
        QVERIFY(foundIn(openedSheet(u"settingsScreen"_s)));

        Kestrio::Testing::clickItem(m_window, french);
        QCOMPARE(Quorvel::AppLocalization::languageCode(), u"fr"_s);
        QVERIFY(QTest::qWaitFor([this] { return openedSheet(u"settingsScreen"_s) != nullptr; }, patience));
        screen = shownConversation();
        QVERIFY(screen);
        QVERIFY(waitFor(u"conversationRatingBadge"_s));
        QVERIFY(waitFor(u"cannedSuggestion_cr-ref"_s));
        QVERIFY(quoteAndShowTheProfile(*screen));
        QVERIFY(openedSheet(u"visitorProfileSheet"_s));
        QTest::qWait(300);

        const QStringList left = english.shownBelow(m_window->contentItem());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QVERIFY(AppTest::saveScreenshot(*m_window, u"language-switch-french.png"_s));
        QVERIFY2(m_guard->warnings().isEmpty(), qPrintable(m_guard->warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstLanguageSwitchTexts> registeredLanguageSwitchTexts{
    "LanguageSwitchTexts"};
#include "tst_LanguageSwitchTexts.moc"

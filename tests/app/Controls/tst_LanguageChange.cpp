/*
 * Runs one check over two tables of factories, one for object properties and one for list model
 * roles. Each row makes an object in English, keeps it alive, switches to French and compares its
 * text with that of a second object made after the switch; the first must also have signalled the
 * change. textOf flattens lists, maps and gadgets to a single string, so the tests can treat all
 * values alike. A new text is covered by adding an entry to textProperties or textRoles. The rows
 * share one switcher, which returns to English after each of them.
 */
#include "ScriptedHTTPTransport.h"
#include "TestRegistry.h"

#include "Composer/ComposerModel.h"
#include "Controls/Theme.h"
#include "Conversation/ConversationScreen.h"
#include "Emoji/EmojiPickerModel.h"
#include "Messages/MessageListModel.h"
#include "QuickReplies/CannedResponseListModel.h"
#include "QuickReplies/CannedResponseResults.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "Rating/ConversationRatingViewModel.h"
#include "Session/ServerLibrary.h"
#include "Settings/AppLanguageModel.h"
#include "Settings/AppearanceSetting.h"
#include "Settings/SettingsScreenModel.h"
#include "Shell/LanguageSwitcher.h"
#include "SignIn/ConnectDomainViewModel.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using Quorvel::AppLanguage;

namespace {

//! Everything a value shows, as one text: a gadget's properties and a list's or a map's entries
//! one after the other, so that any text of ours inside it counts.
QString textOf(const QVariant &value)
{
    // Calls itself for nested values, so text at any depth counts. A map with title "A" and n 2
    // gives "{n=2|title=A}", since QVariantMap keeps its keys sorted.
    const QMetaType type = value.metaType();
    // Pointers to QObject classes also report a meta-object, but readOnGadget needs the address of
    // a gadget, so they are left to the plain conversion at the end.
    if (const QMetaObject *gadget = type.metaObject(); gadget && !(type.flags() & QMetaType::PointerToQObject)) {
        QStringList parts;
        // Starting at propertyOffset reads the gadget's own properties and leaves out those of a
        // base gadget.
        for (int index = gadget->propertyOffset(); index < gadget->propertyCount(); ++index)
            parts.append(textOf(gadget->property(index).readOnGadget(value.constData())));
        return parts.join(u'|');
    }
    if (type.id() == QMetaType::QVariantList || type.id() == QMetaType::QStringList) {
        QStringList parts;
        for (const QVariant &entry : value.toList())
            parts.append(textOf(entry));
        return u'[' + parts.join(u'|') + u']';
    }
    if (type.id() == QMetaType::QVariantMap) {
        QStringList parts;
        // toMap returns a copy, so it is kept in a variable: begin and end taken from two separate
        // copies would not belong together.
        const QVariantMap map = value.toMap();
        for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
            parts.append(entry.key() + u'=' + textOf(entry.value()));
        return u'{' + parts.join(u'|') + u'}';
    }
    return value.toString();
}

Quorvel::Message quotedMessage()
{
    Quorvel::Message message;
    message.id = u"m-1"_s;
    message.senderType = Quorvel::MessageSenderType(Quorvel::MessageSenderType::contact);
    message.contentType = Quorvel::MessageContentType(u"TEXT"_s);
    message.content = u"Where is my parcel?"_s;
    // A fixed moment, so that the messages made before and after the switch are equal and only the
    // language can make their texts differ.
    message.createdAt = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    return message;
}

Quorvel::ConversationRating ratedFour()
{
    Quorvel::ConversationRating rating;
    rating.status = Quorvel::ConversationRating::Status(u"RATED"_s);
    rating.score = 4;
    rating.comment = u"Quick and kind"_s;
    return rating;
}

//! The question a domain link asks, over a library of its own.
struct DomainLinkQuestion {
    explicit DomainLinkQuestion(QSettings &settings)
        : library(settings), question(std::make_shared<Kestrio::Testing::ScriptedHTTPTransport>(), library)
    {
        // Started right away, so the object already has a question to show when its property is
        // first read.
        question.start(u"help.example.com"_s, QString());
    }
    // Declared before the question, which is constructed from it: members are built in this order
    // and destroyed in reverse, so the library is there for the question's whole life.
    Kestrio::ServerLibrary library;
    Kestrio::ConnectDomainViewModel question;
};

//! An object whose property shows a text made in C++, made as the screen that shows it would.
struct TextProperty {
    const char *name;
    // Looked up by name at run time, so a misspelling shows up only when the row runs.
    const char *property;
    // Called twice for each row, before and after the switch, so each call has to return a new
    // object. A shared pointer lets an entry return a part of a larger object and still keep the
    // whole alive.
    std::function<std::shared_ptr<QObject>(QSettings &)> make;
};

const std::vector<TextProperty> &textProperties()
{
    // Built on first use and never changed afterwards, so the references and names taken from it
    // stay valid for the whole run.
    static const std::vector<TextProperty> all{
        {"rating badge", "badgeLabel",
         [](QSettings &) {
             auto rating = std::make_unique<Kestrio::ConversationRatingViewModel>();
             rating->setRating(ratedFour());
             return rating;
         }},
        {"rating sheet", "sections",
         [](QSettings &) {
             auto rating = std::make_unique<Kestrio::ConversationRatingViewModel>();
             rating->setRating(ratedFour());
             rating->setContactName(u"Ana"_s);
             return rating;
         }},
        {"reply bar", "replyPreview",
         [](QSettings &) {
             auto composer = std::make_unique<Kestrio::ComposerModel>();
             composer->setReplyTarget(quotedMessage());
             return composer;
         }},
        {"quick replies without a match", "noMatchText",
         [](QSettings &) {
             // No replies are loaded, so any query goes without a match.
             auto results = std::make_unique<Kestrio::CannedResponseResults>();
             results->setInline(true);
             results->setQuery(u"zz"_s);
             return results;
         }},
        {"emoji categories", "categories", [](QSettings &) { return std::make_unique<Kestrio::EmojiPickerModel>(); }},
        {"emoji without a match", "noMatchText",
         [](QSettings &) {
             auto picker = std::make_unique<Kestrio::EmojiPickerModel>();
             picker->setQuery(u"zz"_s);
             return picker;
         }},
        {"appearance options", "labels",
         [](QSettings &settings) {
             return std::make_unique<Kestrio::AppearanceSetting>(settings, Kestrio::Theme::shared());
         }},
        {"language options", "options",
         [](QSettings &) { return std::make_unique<Kestrio::AppLanguageModel>(nullptr); }},
        {"chosen language", "selectionName",
         [](QSettings &) { return std::make_unique<Kestrio::AppLanguageModel>(nullptr); }},
        {"conversation title", "displayTitle",
         [](QSettings &) { return std::make_unique<Kestrio::ConversationScreen>(); }},
        {"conversation load failure", "loadFailureText",
         [](QSettings &) { return std::make_unique<Kestrio::ConversationScreen>(); }},
        {"sign-out message", "signOutMessage",
         [](QSettings &) { return std::make_unique<Kestrio::SettingsScreenModel>(); }},
        {"domain link question", "linkQuestion",
         [](QSettings &settings) {
             auto link = std::make_shared<DomainLinkQuestion>(settings);
             // This pointer refers to the question but shares ownership of the whole
             // DomainLinkQuestion, so the library is not destroyed while the question is in use.
             return std::shared_ptr<QObject>(link, &link->question);
         }},
    };
    return all;
}

//! A list model whose role shows a text made in C++, with one row.
struct TextRole {
    const char *name;
    int role;
    // The model needs its row in place on return, because the test reads index (0, 0) straight
    // away.
    std::function<std::unique_ptr<QAbstractItemModel>()> make;
};

const std::vector<TextRole> &textRoles()
{
    static const std::vector<TextRole> all{
        {"quick reply rows", Kestrio::CannedResponseListModel::AccessibleNameRole,
         [] {
             Quorvel::CannedResponse response;
             response.id = u"cr-1"_s;
             response.shortcut = u"ref"_s;
             response.title = u"Reference number"_s;
             auto rows = std::make_unique<Kestrio::CannedResponseListModel>();
             rows->replaceRows({response});
             return rows;
         }},
        {"message rows", Kestrio::MessageListModel::MessageRole,
         [] {
             auto rows = std::make_unique<Kestrio::MessageListModel>();
             rows->apply({quotedMessage()});
             return rows;
         }},
    };
    return all;
}

// Rows carry only an index into a table, since test data must be of a type the meta-type system
// knows; the test fetches the entry by that index. The entry's name labels the row in the test
// output.
void addRows(size_t count, const std::function<const char *(size_t)> &name)
{
    QTest::addColumn<int>("index");
    for (size_t index = 0; index < count; ++index)
        QTest::newRow(name(index)) << int(index);
}

} // namespace

// Texts made in C++ follow a switch of language while the object that shows them lives: an object
// made before the switch reads, and says it reads, as one made after it.
class TstLanguageChange : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<Kestrio::LanguageSwitcher> m_switcher;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The file lies in the temporary folder, so a run neither reads nor changes the settings
        // of the person running it.
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.conf"_s), QSettings::IniFormat);
        // Stored before the switcher is made from the same settings, so that both agree on English
        // as the starting language.
        Quorvel::AppLanguageStore(*m_settings).setLanguage(AppLanguage::english);
        m_engine = std::make_unique<QQmlEngine>();
        m_switcher = std::make_unique<Kestrio::LanguageSwitcher>(*m_engine, Quorvel::AppLanguageStore(*m_settings));
    }

    // Each row reads its first text as English, so the switch has to be undone even when a row
    // fails halfway.
    void cleanup() { m_switcher->switchTo(AppLanguage::english); }

    void cleanupTestCase()
    {
        // The switcher was built on a reference to the engine, so it goes first.
        m_switcher.reset();
        m_engine.reset();
        Quorvel::AppLocalization::apply(AppLanguage::english);
    }

    void propertiesFollow_data()
    {
        addRows(textProperties().size(), [](size_t index) { return textProperties().at(index).name; });
    }

    void propertiesFollow()
    {
        QFETCH(int, index);
        const TextProperty &text = textProperties().at(size_t(index));
        const std::shared_ptr<QObject> before = text.make(*m_settings);
        // An unknown name gives index -1 and with it an invalid property, which has no notify
        // signal, so the check below fails the row instead of comparing empty texts.
        const QMetaProperty property
            = before->metaObject()->property(before->metaObject()->indexOfProperty(text.property));
        QVERIFY(property.hasNotifySignal());
        const QString english = textOf(property.read(before.get()));
        // Set up after the first read and before the switch, so it records only what the switch
        // causes.
        QSignalSpy told(before.get(), property.notifySignal());

        QVERIFY(m_switcher->switchTo(AppLanguage::french));
        // The new object is a temporary that lives until the end of this statement, long enough
        // for its property to be read and turned into a string.
        const QString french = textOf(property.read(text.make(*m_settings).get()));
        // If the text were the same in both languages, the next comparison would pass even for an
        // object that ignored the switch.
        QVERIFY2(french != english, qPrintable(french));
        QCOMPARE(textOf(property.read(before.get())), french);
        QVERIFY(!told.isEmpty());
    }

    void rolesFollow_data()
    {
        addRows(textRoles().size(), [](size_t index) { return textRoles().at(index).name; });
    }

    void rolesFollow()
    {
        QFETCH(int, index);
        const TextRole &text = textRoles().at(size_t(index));
        const std::unique_ptr<QAbstractItemModel> before = text.make();
        const QString english = textOf(before->index(0, 0).data(text.role));
        QStringList told;
        connect(before.get(), &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &first, const QModelIndex &, const QList<int> &roles) {
                    // The signal has to name the role. An empty list, which in Qt means that every
                    // role may have changed, is not counted here.
                    if (first.row() == 0 && roles.contains(text.role))
                        told.append(textOf(first.data(text.role)));
                });

        QVERIFY(m_switcher->switchTo(AppLanguage::french));
        // The text of a model made after the switch is the standard, so no French wording has to
        // be written out in the test.
        const QString french = textOf(text.make()->index(0, 0).data(text.role));
        QVERIFY2(french != english, qPrintable(french));
        QCOMPARE(textOf(before->index(0, 0).data(text.role)), french);
        // The view hears of it, and reads the new text when it does.
        QVERIFY(told.contains(french));
    }
};

static const Kestrio::Testing::Registration<TstLanguageChange> registeredLanguageChange{"LanguageChange"};
#include "tst_LanguageChange.moc"

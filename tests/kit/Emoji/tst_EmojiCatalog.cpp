/*
 * Checks the built-in emoji catalog in two ways: its fixed contents, by counts and a few samples,
 * and its search, by the exact emoji found and their order. Both go through a helper that reduces
 * entries to their emoji, so results can be compared as plain strings. Adding, removing or
 * reordering entries in the catalog means updating the numbers and lists here.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Emoji/EmojiCatalog.h"

#include <QSet>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList emojiOf(const QList<EmojiEntry> &entries)
{
    QStringList emoji;
    for (const EmojiEntry &entry : entries)
        emoji.append(entry.emoji);
    return emoji;
}

} // namespace

// The composer's emoji: the catalog's shape, and the keyword search.
class TstEmojiCatalog : public QObject {
    Q_OBJECT

private slots:
    void holdsTheFixedSet()
    {
        const QList<EmojiCategory> &categories = EmojiCatalog::categories();
        QStringList ids;
        QList<qsizetype> sizes;
        for (const EmojiCategory &category : categories) {
            ids.append(category.id);
            sizes.append(category.items.size());
        }
        QCOMPARE(ids, QStringList({u"smileys"_s, u"gestures"_s, u"hearts"_s, u"objects"_s, u"symbols"_s}));
        // The sizes add up to the total checked below: 97 + 42 + 32 + 74 + 47 = 292.
        QCOMPARE(sizes, QList<qsizetype>({97, 42, 32, 74, 47}));
        QCOMPARE(categories.at(3).label, u"Things"_s);
        QCOMPARE(categories.at(2).icon, u"\u2764\uFE0F"_s);

        const QList<EmojiEntry> &all = EmojiCatalog::allEntries();
        QCOMPARE(all.size(), 292);
        const QStringList emoji = emojiOf(all);
        // A set drops duplicates, so an equal count proves that no emoji appears twice, even
        // across categories.
        QCOMPARE(QSet<QString>(emoji.cbegin(), emoji.cend()).size(), 292);
        int withSelector = 0;
        for (const EmojiEntry &entry : all) {
            QVERIFY2(!entry.keywords.isEmpty() && entry.keywords.size() <= 3, qPrintable(entry.emoji));
            for (const QString &keyword : entry.keywords)
                QVERIFY2(keyword == keyword.toLower() && !keyword.contains(u','), qPrintable(keyword));
            // U+FE0F asks for the colourful form of a character that also has a text form. It is
            // invisible in most editors, so the count catches one that got lost while editing.
            withSelector += entry.emoji.endsWith(u'\uFE0F') ? 1 : 0;
        }
        QCOMPARE(withSelector, 37);
    }

    // The query is trimmed and lower-cased, then looked for anywhere inside a keyword. A blank
    // query finds nothing instead of the whole catalog. Results are joined with spaces, so their
    // order is part of the expectation.
    void searchesKeywordsOnly_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("found");
        QTest::newRow("blank") << u" \t\n"_s << QString();
        QTest::newRow("trimmed and lower-cased") << u"  SMILE "_s << u"😀 😃 😄 😁 😈"_s;
        QTest::newRow("across categories") << u"\nzzz\n"_s << u"😴 💤"_s;
        QTest::newRow("anywhere in a keyword") << u"ok"_s << u"👌 👀 💔 🍪 📚 📖 ↩️ ↪️"_s;
        QTest::newRow("a phrase") << u"heart eyes"_s << u"😍"_s;
        QTest::newRow("not the emoji") << u"😀"_s << QString();
        QTest::newRow("not a category name") << u"Smileys"_s << QString();
        // The fourth category is labelled Things, yet its label must not make its entries match.
        QTest::newRow("not a category id") << u"things"_s << QString();
    }
    void searchesKeywordsOnly()
    {
        QFETCH(QString, query);
        QFETCH(QString, found);
        QCOMPARE(emojiOf(EmojiCatalog::search(query)).join(u' '), found);
    }

    // The count covers the whole result, while the first two entries pin where it starts.
    void heartFindsTwentyOne()
    {
        const QStringList found = emojiOf(EmojiCatalog::search(u"heart"_s));
        QCOMPARE(found.size(), 21);
        QCOMPARE(found.mid(0, 2), QStringList({u"🥰"_s, u"😍"_s}));
    }
};

static const Kestrio::Testing::Registration<TstEmojiCatalog> registeredEmojiCatalog{"EmojiCatalog"};
#include "tst_EmojiCatalog.moc"

/*
 * Checks three steps in handling server names: folding text into plain lower-case words, spotting
 * names that read like the product's own, and cleaning an optional name. Each test function runs
 * once per row of its _data() table. The last table also shows two of the steps meeting, since a
 * name that reads like the product's comes out of the cleaning as no name at all.
 */
#include "KitTestValues.h"
#include "TestRegistry.h"

#include "QuorvelKit/Accounts/ServerName.h"

#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;

class TstServerName : public QObject {
    Q_OBJECT

private slots:
    void foldsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("separators") << u"Acme Support, Nord-2"_s
                                    << QStringList{u"acme"_s, u"support"_s, u"nord"_s, u"2"_s};
        QTest::newRow("width, accents and case") << u"ＡＣＭＥ Çafé"_s << QStringList{u"acme"_s, u"cafe"_s};
        // The signs stand in for letters, $ for s and | for i, so they do not split the text:
        // a$b|c is the one word asbic.
        QTest::newRow("look-alike signs join words") << u"a$b|c"_s << QStringList{u"asbic"_s};
        QTest::newRow("no words") << u" -- . "_s << QStringList{};
    }
    void foldsWords()
    {
        QFETCH(QString, text);
        QTEST(serverNameWords(text), "words");
    }

    void recognisesLookAlikes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lookAlike");
        QTest::newRow("capitals") << u"KESTRIO"_s << true;
        QTest::newRow("accents") << u"Késtríö"_s << true;
        QTest::newRow("full width") << u"ｋｅｓｔｒｉｏ"_s << true;
        QTest::newRow("Cyrillic ka and o") << u"\u043Aestri\u043E"_s << true;
        QTest::newRow("Greek kappa and iota") << u"\u03BAestr\u03B9o"_s << true;
        // 1 is read as i and 0 as o, which turns kestr10 into kestrio.
        QTest::newRow("digit one and zero") << u"kestr10"_s << true;
        QTest::newRow("letter l") << u"Kestrlo Help"_s << true;
        QTest::newRow("dollar sign") << u"Ke$trio"_s << true;
        // Word breaks do not hide the name: kes and trio match once joined.
        QTest::newRow("split by a space") << u"Kes trio"_s << true;
        QTest::newRow("split by dots") << u"k.e.s.t.r.i.o"_s << true;
        QTest::newRow("split by dashes") << u"kest-rio-support"_s << true;
        QTest::newRow("embedded") << u"mykestriodesk"_s << true;
        QTest::newRow("zero-width space inside") << u"kest\u200Brio"_s << true;
        QTest::newRow("same first letter, then different") << u"Kestrel Support"_s << false;
        QTest::newRow("a prefix only") << u"Kestri"_s << false;
        // Joined, the pieces give kestri, one letter short of the seven needed.
        QTest::newRow("pieces that stop short") << u"kes tri"_s << false;
        QTest::newRow("letters out of order") << u"Ortiskes"_s << false;
        QTest::newRow("ordinary name") << u"Acme Help Desk"_s << false;
        QTest::newRow("no words") << u"!!!"_s << false;
    }
    void recognisesLookAlikes()
    {
        QFETCH(QString, text);
        QTEST(looksLikeProductServer(text), "lookAlike");
    }

    void sanitizesNames_data()
    {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<QString>>("sanitized");
        // 59 letters plus an e with a combining accent make 60 visible characters but 61 UTF-16
        // units. The limit must count the former, or the cut would take the accent off the e.
        const QString sixty = QString(59, u'a') + u"e\u0301"_s;
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("empty") << std::optional(QString()) << std::optional<QString>();
        QTest::newRow("blank") << std::optional(u" \n\t "_s) << std::optional<QString>();
        QTest::newRow("controls only") << std::optional(u"\u0007\u200E"_s) << std::optional<QString>();
        QTest::newRow("look-alike") << std::optional(u"Kestrio Support"_s) << std::optional<QString>();
        // Order matters: the zero-width space comes before the leading blank and is not whitespace
        // to a trim. Trimming first would stop there, and removing it afterwards would leave a
        // name that starts with a blank.
        QTest::newRow("controls removed, then trimmed")
            << std::optional(u"\u200B Acme\u0000 Help\u202E\n"_s) << std::optional(u"Acme Help"_s);
        QTest::newRow("sixty characters stay") << std::optional(sixty) << std::optional(sixty);
        QTest::newRow("cut after sixty characters") << std::optional(sixty + u"b"_s) << std::optional(sixty);
    }
    void sanitizesNames()
    {
        QFETCH(std::optional<QString>, name);
        QTEST(sanitizedServerName(name), "sanitized");
    }
};

static const Kestrio::Testing::Registration<TstServerName> registeredServerName{"ServerName"};
#include "tst_ServerName.moc"

/*
 * Checks two functions that prepare message text for layout: one tells whether a text holds a
 * complex script, the other picks a typesetting language from the text and the preferred
 * languages. In the expected results the two go together, since a text with a complex character
 * gets no language. English is expected only for a text without one, and only when the preferred
 * list names a language such as Thai, Urdu or Hindi.
 */
#include "KitTestValues.h"
#include "QuorvelKit/Models/MessageTypesetting.h"
#include "TestRegistry.h"

#include <QTest>

namespace MessageTypesetting = Quorvel::MessageTypesetting;

class TstMessageTypesetting : public QObject {
    Q_OBJECT

private slots:
    void complexScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complex");

        QTest::newRow("empty") << QString() << false;
        QTest::newRow("latin") << QStringLiteral("Hello") << false;
        // Hebrew runs right to left but is not counted as complex; direction is a separate
        // question.
        QTest::newRow("hebrew is not complex") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << false;
        QTest::newRow("thai") << QStringLiteral("\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35") << true;
        QTest::newRow("devanagari") << QStringLiteral("\u0928\u092E\u0938\u094D\u0924\u0947") << true;
        QTest::newRow("arabic in latin text") << QStringLiteral("ok \u0627 ok") << true;
        QTest::newRow("arabic presentation form-B") << QStringLiteral("\uFE8D") << true;
        // U+FF00 comes right after the Arabic Presentation Forms-B block, and U+17FF in the next
        // row is the last code point of Khmer, so both rows catch a bound that is off by one.
        QTest::newRow("first scalar after the blocks") << QStringLiteral("\uFF00") << false;
        QTest::newRow("last scalar of a block") << QStringLiteral("\u17FF") << true;
        // U+0850 lies between the Arabic and Devanagari letters used above, so the blocks must be
        // checked separately and not as one long span.
        QTest::newRow("between two blocks") << QStringLiteral("\u0850") << false;
    }

    void complexScript()
    {
        QFETCH(QString, text);
        QFETCH(bool, complex);
        QCOMPARE(MessageTypesetting::containsComplexScript(text), complex);
    }

    void language_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<std::optional<QString>>("language");

        const std::optional<QString> english = QStringLiteral("en");
        const std::optional<QString> none;
        const QStringList enThenTh{QStringLiteral("en"), QStringLiteral("th")};
        QTest::newRow("latin with thai preferred") << QStringLiteral("Hello") << enThenTh << english;
        // A single complex character is enough to withhold the language from the whole text.
        QTest::newRow("one thai character") << QStringLiteral("Hello \u0E01") << enThenTh << none;
        QTest::newRow("hebrew with thai preferred")
            << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << enThenTh << english;
        // Language tags come in several spellings: a capital subtag and an underscore must work as
        // well as th.
        QTest::newRow("capital subtag with underscore region")
            << QStringLiteral("Hello") << QStringList{QStringLiteral("TH_th")} << english;
        QTest::newRow("urdu with a script subtag")
            << QStringLiteral("Hello") << QStringList{QStringLiteral("ur-Arab-PK")} << english;
        // Splitting "--hi" gives two empty pieces before hi, and these must not hide the language.
        QTest::newRow("hindi after empty pieces")
            << QStringLiteral("Hello") << QStringList{QStringLiteral("--hi")} << english;
        QTest::newRow("only simplified chinese")
            << QStringLiteral("Hello") << QStringList{QStringLiteral("zh-Hans")} << none;
        // Subtags are compared whole. A prefix test would take "thai" for th.
        QTest::newRow("a subtag that only starts like one")
            << QStringLiteral("Hello") << QStringList{QStringLiteral("thai")} << none;
        QTest::newRow("empty list") << QStringLiteral("Hello") << QStringList() << none;
        QTest::newRow("empty list, empty text") << QString() << QStringList() << none;
        // Empty text holds no complex script, so the preferred list alone decides.
        QTest::newRow("empty text with thai preferred") << QString() << enThenTh << english;
    }

    void language()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, preferred);
        QFETCH(std::optional<QString>, language);
        QCOMPARE(MessageTypesetting::typesettingLanguage(text, preferred), language);
    }
};

static const Kestrio::Testing::Registration<TstMessageTypesetting> registeredMessageTypesetting{"MessageTypesetting"};
#include "tst_MessageTypesetting.moc"

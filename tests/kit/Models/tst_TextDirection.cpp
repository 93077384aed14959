/*
 * Checks that the first letter of a text decides its direction, and that a text without letters
 * runs left to right. Digits, punctuation, emoji, combining marks and broken surrogates are passed
 * over until a letter turns up.
 */
#include "QuorvelKit/Models/TextDirection.h"
#include "TestRegistry.h"

#include <QTest>

using Quorvel::TextDirection;

class TstTextDirection : public QObject {
    Q_OBJECT

private slots:
    void firstLetterDecides_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextDirection>("direction");

        const auto rtl = TextDirection::rightToLeft;
        const auto ltr = TextDirection::leftToRight;
        QTest::newRow("empty") << QString() << ltr;
        QTest::newRow("latin") << QStringLiteral("Hello") << ltr;
        QTest::newRow("hebrew after spaces, digits, punctuation")
            << QStringLiteral("  12, (!) \u05E9\u05DC\u05D5\u05DD") << rtl;
        // The Latin H comes first and settles it, however much Hebrew follows.
        QTest::newRow("hebrew after a latin word") << QStringLiteral("Hi \u05E9\u05DC\u05D5\u05DD") << ltr;
        QTest::newRow("arabic, then latin") << QStringLiteral("\u0645\u0631\u062D\u0628\u0627 hello") << rtl;
        // These digits belong to the Arabic script but are not letters, so the search goes on to
        // the "o".
        QTest::newRow("arabic-indic digits never decide") << QStringLiteral("\u0661\u0662\u0663 ok") << ltr;
        QTest::newRow("only arabic-indic digits") << QStringLiteral("\u0661\u0662\u0663") << ltr;
        QTest::newRow("only digits") << QStringLiteral("2024") << ltr;
        QTest::newRow("only emoji") << QStringLiteral("\U0001F600\U0001F44D") << ltr;
        QTest::newRow("emoji before hebrew") << QStringLiteral("\U0001F600 \u05D0") << rtl;
        QTest::newRow("arabic presentation form") << QStringLiteral("\uFE8D") << rtl;
        // This letter takes two UTF-16 units, so the text must be read by code points; neither
        // half is a letter by itself.
        QTest::newRow("adlam, outside the basic plane") << QStringLiteral("\U0001E900") << rtl;
        QTest::newRow("combining mark is not a letter") << QStringLiteral("\u0301a") << ltr;
        QTest::newRow("lone surrogate is skipped") << QStringLiteral("\xD800") + QStringLiteral("\u05D0") << rtl;
        QTest::newRow("han") << QStringLiteral("\u4F60\u597D") << ltr;
    }

    void firstLetterDecides()
    {
        QFETCH(QString, text);
        QFETCH(TextDirection, direction);
        QCOMPARE(Quorvel::detectTextDirection(text), direction);
    }
};

static const Kestrio::Testing::Registration<TstTextDirection> registeredTextDirection{"TextDirection"};
#include "tst_TextDirection.moc"

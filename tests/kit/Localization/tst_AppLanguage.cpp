/*
 * Checks the table of app languages and the two ways of finding one by text. Raw values convert
 * back and forth exactly, while matching accepts locale identifiers with regions, scripts, odd
 * case and padding. Where matching finds no offered language it answers with the system entry,
 * which therefore doubles as the fallback.
 */
#include "KitTestValues.h"
#include "QuorvelKit/Localization/AppLanguage.h"
#include "TestRegistry.h"

#include <QTest>

using Quorvel::AppLanguage;
namespace AppLanguages = Quorvel::AppLanguages;

class TstAppLanguage : public QObject {
    Q_OBJECT

private slots:
    void rawValuesAndNames_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("rawValue");
        QTest::addColumn<std::optional<QString>>("displayName");

        // The system entry follows the device setting, so it has no display name of its own, and
        // further down it is also expected to have no code.
        QTest::newRow("system") << AppLanguage::system << QStringLiteral("system") << std::optional<QString>();
        QTest::newRow("english") << AppLanguage::english << QStringLiteral("en")
                                 << std::optional(QStringLiteral("English"));
        QTest::newRow("traditional chinese") << AppLanguage::traditionalChinese << QStringLiteral("zh-Hant")
                                             << std::optional(QStringLiteral("繁體中文"));
        QTest::newRow("simplified chinese")
            << AppLanguage::simplifiedChinese << QStringLiteral("zh-Hans") << std::optional(QStringLiteral("简体中文"));
        QTest::newRow("urdu") << AppLanguage::urdu << QStringLiteral("ur") << std::optional(QStringLiteral("اردو"));
    }

    void rawValuesAndNames()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, rawValue);
        QFETCH(std::optional<QString>, displayName);

        QCOMPARE(AppLanguages::rawValue(language), rawValue);
        // Raw values must survive the round trip, so text produced by rawValue finds the same
        // language again.
        QCOMPARE(AppLanguages::fromRawValue(rawValue), std::optional(language));
        QCOMPARE(AppLanguages::displayName(language), displayName);
        const auto code = AppLanguages::code(language);
        // Every language but system has a code, and that code equals the raw value: zh-Hant serves
        // as both.
        QCOMPARE(code.has_value(), language != AppLanguage::system);
        if (code)
            QCOMPARE(*code, rawValue);
    }

    void everyCaseOnceSystemFirst()
    {
        const auto &cases = AppLanguages::allCases();
        QCOMPARE(cases.front(), AppLanguage::system);
        QCOMPARE(cases.back(), AppLanguage::urdu);
        // Duplicates collapse in a set, so equal sizes prove that no two cases share a raw value.
        QSet<QString> rawValues;
        for (const AppLanguage language : cases)
            rawValues.insert(AppLanguages::rawValue(language));
        QCOMPARE(rawValues.size(), qsizetype(cases.size()));
    }

    void rawValuesAreExact()
    {
        // No trimming and no case folding here: "EN" and " en" are refused, although matching
        // takes "EN" as English. The empty string is refused too and does not become system.
        for (const auto text : {u"EN", u"System", u"zh-hant", u" en", u""})
            QCOMPARE(AppLanguages::fromRawValue(text), std::nullopt);
    }

    void onlyUrduIsRightToLeft()
    {
        // Goes through all cases, so a newly added right-to-left language breaks this test until
        // the expectation is widened.
        for (const AppLanguage language : AppLanguages::allCases())
            QCOMPARE(AppLanguages::isRightToLeft(language), language == AppLanguage::urdu);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<AppLanguage>("language");

        // Surrounding white space, line breaks included, is trimmed, and the region JP is ignored.
        QTest::newRow("padded region") << QStringLiteral(" ja-JP\n") << AppLanguage::japanese;
        // Underscores work like hyphens. For Chinese the region matters: TW, HK and MO mean the
        // traditional script.
        QTest::newRow("underscore taiwan") << QStringLiteral("zh_TW") << AppLanguage::traditionalChinese;
        QTest::newRow("hong kong") << QStringLiteral("zh-HK") << AppLanguage::traditionalChinese;
        QTest::newRow("macau") << QStringLiteral("zh-MO") << AppLanguage::traditionalChinese;
        QTest::newRow("script in capitals") << QStringLiteral("ZH-hant") << AppLanguage::traditionalChinese;
        QTest::newRow("script and region") << QStringLiteral("zh-Hant-HK") << AppLanguage::traditionalChinese;
        // Chinese without a script or a region that says otherwise falls to simplified.
        QTest::newRow("bare chinese") << QStringLiteral("zh") << AppLanguage::simplifiedChinese;
        QTest::newRow("simplified script") << QStringLiteral("zh-Hans") << AppLanguage::simplifiedChinese;
        QTest::newRow("mainland") << QStringLiteral("zh-CN") << AppLanguage::simplifiedChinese;
        QTest::newRow("british english") << QStringLiteral("en-GB") << AppLanguage::english;
        QTest::newRow("capital code") << QStringLiteral("EN") << AppLanguage::english;
        QTest::newRow("urdu with region") << QStringLiteral("ur_PK") << AppLanguage::urdu;
        QTest::newRow("unoffered language") << QStringLiteral("pt-BR") << AppLanguage::system;
        // Codes are compared as whole parts: "eng" starts with "en" but is not English.
        QTest::newRow("a language that starts like one") << QStringLiteral("eng") << AppLanguage::system;
        QTest::newRow("the word system") << QStringLiteral("system") << AppLanguage::system;
        QTest::newRow("blank") << QStringLiteral("  ") << AppLanguage::system;
        // Nothing is left once the separators are taken away, which must end in the fallback like
        // blank text does.
        QTest::newRow("only separators") << QStringLiteral("-_-") << AppLanguage::system;
    }

    void matching()
    {
        QFETCH(QString, identifier);
        QFETCH(AppLanguage, language);
        QCOMPARE(AppLanguages::matching(identifier), language);
    }

    void listMatchingReadsTheFirstEntryOnly()
    {
        QCOMPARE(AppLanguages::matching(QStringList{QStringLiteral("ko"), QStringLiteral("fr")}), AppLanguage::korean);
        // French is offered further down the list, but the first entry alone decides, and pt-BR
        // has no match.
        QCOMPARE(AppLanguages::matching(QStringList{QStringLiteral("pt-BR"), QStringLiteral("fr")}),
                 AppLanguage::system);
        // An empty list has no first entry to read and gives the fallback as well.
        QCOMPARE(AppLanguages::matching(QStringList()), AppLanguage::system);
    }
};

static const Kestrio::Testing::Registration<TstAppLanguage> registeredAppLanguage{"AppLanguage"};
#include "tst_AppLanguage.moc"

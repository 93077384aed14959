/*
 * Checks how a list of preferred languages becomes one of the offered codes, and how that code
 * then drives texts, locale and writing direction. The controllers read the system languages and
 * the base locale through callbacks onto two fields of the test object, so a test can change the
 * system under a living controller. Texts come from fixture catalogues in the Qt resources, with
 * English as the fallback and the key itself as the last resort.
 */
#include "QuorvelKit/Localization/AppLocalization.h"
#include "TestRegistry.h"

#include <QTest>

using Quorvel::AppLanguage;
using Quorvel::AppLocale;
using Quorvel::AppLocalization::Controller;
namespace AppLocalization = Quorvel::AppLocalization;

namespace {

// A base path without a language: the same value is passed for each language, and the code decides
// which catalogue answers.
const QString fixtureCatalogue = QStringLiteral(":/fixtures/i18n/fixture");

} // namespace

class TstAppLocalization : public QObject {
    Q_OBJECT

    QStringList m_systemLanguages;
    QLocale m_baseLocale;

    // The callbacks capture this and read the fields at each call, so later changes to the fields
    // reach the controller. It must not outlive the test object.
    [[nodiscard]] std::unique_ptr<Controller> makeController(const QString &code)
    {
        return std::make_unique<Controller>(
            code, [this] { return m_systemLanguages; }, [this] { return m_baseLocale; });
    }

private slots:
    // Qt Test runs this before each test function and each data row, so a test may change both
    // fields without affecting the next one.
    void init()
    {
        m_systemLanguages = {QStringLiteral("en-US")};
        m_baseLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    }

    void bestMatch_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("code");

        QTest::newRow("region variant") << QStringList{QStringLiteral("fr-CA")} << QStringLiteral("fr");
        // An entry with no match is passed over instead of ending the search: pt-BR fails, then
        // ja-JP gives ja.
        QTest::newRow("unoffered first, offered later")
            << QStringList{QStringLiteral("pt-BR"), QStringLiteral("ja-JP")} << QStringLiteral("ja");
        // The region picks the script here: zh-TW carries no script tag, yet must give zh-Hant.
        QTest::newRow("taiwan") << QStringList{QStringLiteral("zh-TW"), QStringLiteral("en")}
                                << QStringLiteral("zh-Hant");
        QTest::newRow("nothing offered") << QStringList{QStringLiteral("pt-BR"), QStringLiteral("C")}
                                         << QStringLiteral("en");
        QTest::newRow("empty") << QStringList() << QStringLiteral("en");
    }

    void bestMatch()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, code);
        QCOMPARE(AppLocalization::bestMatch(preferred), code);
    }

    void applyReportsWhetherTheCodeChanged()
    {
        // German is not offered, so system resolves to ja through the second entry.
        m_systemLanguages = {QStringLiteral("de-DE"), QStringLiteral("ja-JP")};
        const auto controller = makeController(QStringLiteral("en"));

        QVERIFY(!controller->apply(AppLanguage::english));
        // System reads the whole preferred list, not only its first entry.
        QVERIFY(controller->apply(AppLanguage::system));
        QCOMPARE(controller->code(), QStringLiteral("ja"));
        // The result tells whether the code changed, not the choice: system had already resolved
        // to ja, so choosing Japanese outright reports false.
        QVERIFY(!controller->apply(AppLanguage::japanese));
        QVERIFY(controller->apply(AppLanguage::traditionalChinese));
        QCOMPARE(controller->code(), QStringLiteral("zh-Hant"));
    }

    void localeComposition_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale>("base");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Script>("script");
        QTest::addColumn<QLocale::Territory>("territory");
        QTest::addColumn<AppLocale::HourCycle>("hourCycle");

        // In the rows below, language and script follow the code, while territory and hour cycle
        // follow the base locale. For example, zh-Hant over the United States stays Chinese in
        // Traditional Han script but takes that territory and its twelve-hour clock.
        const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
        const QLocale unitedKingdom(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("traditional chinese over the united states")
            << QStringLiteral("zh-Hant") << unitedStates << QLocale::Chinese << QLocale::TraditionalHanScript
            << QLocale::UnitedStates << AppLocale::HourCycle::twelveHour;
        QTest::newRow("simplified chinese over the united kingdom")
            << QStringLiteral("zh-Hans") << unitedKingdom << QLocale::Chinese << QLocale::SimplifiedHanScript
            << QLocale::UnitedKingdom << AppLocale::HourCycle::twentyFourHour;
        QTest::newRow("traditional chinese over taiwan")
            << QStringLiteral("zh-Hant") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
            << QLocale::Chinese << QLocale::TraditionalHanScript << QLocale::Taiwan << AppLocale::HourCycle::twelveHour;
        // No part of the base language may leak through: German gives way to Urdu in Arabic
        // script, while Germany still supplies the territory and the twenty-four-hour clock.
        QTest::newRow("urdu over germany")
            << QStringLiteral("ur") << QLocale(QLocale::German, QLocale::Germany) << QLocale::Urdu
            << QLocale::ArabicScript << QLocale::Germany << AppLocale::HourCycle::twentyFourHour;
    }

    void localeComposition()
    {
        QFETCH(QString, code);
        QFETCH(QLocale, base);
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Script, script);
        QFETCH(QLocale::Territory, territory);
        QFETCH(AppLocale::HourCycle, hourCycle);

        m_baseLocale = base;
        // The controller is a temporary that ends with this statement, so the result is held by
        // value.
        const AppLocale locale = makeController(code)->locale();
        QCOMPARE(locale.locale.language(), language);
        // The script needs its own check, because language() is Chinese for zh-Hans and zh-Hant
        // alike.
        QCOMPARE(locale.locale.script(), script);
        QCOMPARE(locale.territory, territory);
        QCOMPARE(locale.hourCycle, hourCycle);
    }

    void localeFollowsTheCodeAndTheBase()
    {
        const auto controller = makeController(QStringLiteral("en"));
        QCOMPARE(controller->locale().locale.language(), QLocale::English);

        QVERIFY(controller->apply(AppLanguage::japanese));
        QCOMPARE(controller->locale().locale.language(), QLocale::Japanese);

        // A new system region or clock gives a new locale without a language switch.
        m_baseLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        // No apply() comes between the change of the base and this call, so the locale has to be
        // composed from the current base and not kept from the earlier call. The language stays
        // Japanese, since the code did not change.
        const AppLocale british = controller->locale();
        QCOMPARE(british.territory, QLocale::UnitedKingdom);
        QCOMPARE(british.hourCycle, AppLocale::HourCycle::twentyFourHour);
        QCOMPARE(british.locale.language(), QLocale::Japanese);
    }

    void onlyUrduIsRightToLeft()
    {
        const QStringList codes{QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                                QStringLiteral("ja"), QStringLiteral("ko"),      QStringLiteral("es"),
                                QStringLiteral("fr"), QStringLiteral("vi"),      QStringLiteral("th"),
                                QStringLiteral("ms"), QStringLiteral("hi"),      QStringLiteral("ur")};
        // The right-hand side is true for ur alone, so one comparison covers both directions.
        for (const QString &code : codes)
            QCOMPARE(AppLocalization::isRightToLeft(code), code == u"ur");
    }

    void switchChangesTextsAtOnce()
    {
        const auto controller = makeController(QStringLiteral("en"));
        const char *greeting = "fixture.greeting";
        QCOMPARE(controller->text(fixtureCatalogue, greeting), QStringLiteral("Hello"));

        QVERIFY(controller->apply(AppLanguage::japanese));
        // The same controller now answers in Japanese with nothing reloaded by the caller: text()
        // looks the key up under the code in force at the call.
        QCOMPARE(controller->text(fixtureCatalogue, greeting), QStringLiteral("こんにちは"));
        // English answers what the chosen language lacks.
        QCOMPARE(controller->text(fixtureCatalogue, "fixture.englishOnly"), QStringLiteral("Only in English"));

        QVERIFY(controller->apply(AppLanguage::korean));
        // The fixtures offer no Korean greeting, so the English one returns and the Japanese text
        // from before the switch must not linger.
        QCOMPARE(controller->text(fixtureCatalogue, greeting), QStringLiteral("Hello"));
        // A key that English lacks too comes back unchanged.
        QCOMPARE(controller->text(fixtureCatalogue, "fixture.missing"), QStringLiteral("fixture.missing"));
    }

    void missingLanguageUsesTheEnglishCatalogueOnce()
    {
        const auto controller = makeController(QStringLiteral("en"));
        // catalogue() takes the code as an argument, so other languages can be asked for while the
        // controller itself stays on English.
        const auto english = controller->catalogue(fixtureCatalogue, QStringLiteral("en"));
        const auto korean = controller->catalogue(fixtureCatalogue, QStringLiteral("ko"));
        QCOMPARE(korean, english);
        // Asking again must give an equal result, so the fallback is stable across calls.
        QCOMPARE(controller->catalogue(fixtureCatalogue, QStringLiteral("ko")), korean);
        // Japanese has a catalogue of its own. Without this check, the equalities above would also
        // hold if the code were ignored.
        QCOMPARE_NE(controller->catalogue(fixtureCatalogue, QStringLiteral("ja")), english);
        // No catalogue at all: the key reads as itself rather than as nothing.
        QCOMPARE(controller->text(QStringLiteral(":/nowhere/none"), "fixture.greeting"),
                 QStringLiteral("fixture.greeting"));
    }
};

static const Kestrio::Testing::Registration<TstAppLocalization> registeredAppLocalization{"AppLocalization"};
#include "tst_AppLocalization.moc"

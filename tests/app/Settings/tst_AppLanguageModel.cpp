/*
 * Checks the language setting from the agent's choice down to the shared localization. The model
 * passes a choice to a recording switch, which stores it, counts the call and applies the
 * language, so a test can look at each effect apart. The stored choice and the language in effect
 * are different things: "system" is stored as such but resolves to an actual language. The
 * localization is shared by the whole process, so each test starts and ends in English.
 */
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include "QuorvelKit/Localization/AppLocalization.h"
#include "Session/AppLanguageSwitch.h"
#include "Settings/AppLanguageModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::AppLanguageModel;
using Quorvel::AppLanguage;
namespace AppLocalization = Quorvel::AppLocalization;

namespace {

//! Switches the shared localization as the program's switcher does, recording what it stores.
class RecordingSwitch final : public Kestrio::AppLanguageSwitch {
public:
    [[nodiscard]] AppLanguage current() const override { return stored; }
    bool switchTo(AppLanguage language) override
    {
        // The choice is stored and counted whatever apply() returns, so the tests see what was
        // asked for.
        stored = language;
        ++switches;
        return AppLocalization::apply(language);
    }

    AppLanguage stored = AppLanguage::system;
    int switches = 0;
};

} // namespace

// The language choice: what a choice stores, when it rebuilds the window and asks for Settings again,
// and the second line of each option.
class TstAppLanguageModel : public QObject {
    Q_OBJECT

    AppTest::EnglishTexts m_texts;

private slots:
    void init() { AppLocalization::apply(AppLanguage::english); }
    void cleanup() { AppLocalization::apply(AppLanguage::english); }

    void aChoiceSwitchesOnceAndAsksForSettingsOnlyWhenTheLanguageChanged()
    {
        RecordingSwitch languageSwitch;
        // Set before the model is made, so that the stored choice agrees with the English that
        // init() applied.
        languageSwitch.stored = AppLanguage::english;
        AppLanguageModel model(&languageSwitch);
        QSignalSpy rebuilt(&model, &AppLanguageModel::languageCodeChanged);
        QCOMPARE(model.selection(), u"en"_s);

        model.select(u"en"_s, true);
        // Choosing the current option again must not reach the switch at all.
        QCOMPARE(languageSwitch.switches, 0);

        model.select(u"fr"_s, true);
        QCOMPARE(languageSwitch.stored, AppLanguage::french);
        QCOMPARE(model.languageCode(), u"fr"_s);
        // The launch language stays what it was when the model was made, while languageCode()
        // follows the switch.
        QCOMPARE(model.launchLanguageCode(), u"en"_s);
        QCOMPARE(rebuilt.size(), 1);
        QVERIFY(model.takeReopensSettings());
        // Taking the request also clears it, so Settings is asked for once and not again at a
        // later rebuild.
        QVERIFY(!model.takeReopensSettings());

        // The same language by another option stores the choice but rebuilds nothing.
        AppLocalization::apply(AppLanguage::english);
        model.select(u"en"_s, true);
        // Drops the signals so far, so that only the "system" choice below is counted.
        rebuilt.clear();
        // The outcome depends on the machine's own languages: if they resolve to English nothing
        // is rebuilt, otherwise the window is. Working out the answer first lets the test hold on
        // both.
        const QString resolved = AppLocalization::bestMatch(QLocale::system().uiLanguages());
        model.select(u"system"_s, true);
        QCOMPARE(model.selection(), u"system"_s);
        QCOMPARE(languageSwitch.stored, AppLanguage::system);
        QCOMPARE(rebuilt.isEmpty(), resolved == u"en");
        QCOMPARE(model.takeReopensSettings(), resolved != u"en");
    }

    void secondLines_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("secondLine");

        QTest::newRow("system") << u"system"_s << QString();
        QTest::newRow("English in English") << u"en"_s << QString();
        QTest::newRow("French") << u"fr"_s << u"French"_s;
        QTest::newRow("Traditional Chinese") << u"zh-Hant"_s << u"Chinese (Traditional)"_s;
    }

    void secondLines()
    {
        QFETCH(QString, code);
        QFETCH(QString, secondLine);
        const auto language = Quorvel::AppLanguages::fromRawValue(code);
        QVERIFY(language);
        // A missing second line becomes an empty string, so the table can do with a plain QString
        // column.
        QCOMPARE(AppLanguageModel::secondaryName(*language).value_or(QString()), secondLine);
    }

    void secondLinesInFrench()
    {
        AppLocalization::apply(AppLanguage::french);
        // Accents and letter case aside, the French row names itself already.
        QCOMPARE(AppLanguageModel::secondaryName(AppLanguage::french), std::nullopt);
        // With French in effect the roles change: English, which had no second line before, now
        // gets one in French.
        QCOMPARE(AppLanguageModel::secondaryName(AppLanguage::english), std::optional(u"Anglais"_s));
    }
};

static const Kestrio::Testing::Registration<TstAppLanguageModel> registeredAppLanguageModel{"AppLanguageModel"};
#include "tst_AppLanguageModel.moc"

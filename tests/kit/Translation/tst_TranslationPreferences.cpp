/*
 * Checks how any locale text is reduced to a supported target, how that target is remembered in
 * settings, and which controls a message offers in each translation state. The locale table calls
 * normalizedLocale() directly, and a second test stores and reads a choice through a temporary
 * settings file. The view states are plain values built by factory functions and then asked for
 * their toggle, action, panel and menu item.
 */
#include "TestRegistry.h"

#include "QuorvelKit/Translation/MessageTranslationViewState.h"
#include "QuorvelKit/Translation/TranslationPreferences.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Quorvel;
using namespace Qt::Literals::StringLiterals;
using ViewState = MessageTranslationViewState;

// Needed for the locale column, whose first row holds no string at all, which is not the same as
// an empty one.
Q_DECLARE_METATYPE(std::optional<QString>)

// The target locale of translations (always one of the supported thirteen) and what each
// translation state of a message shows.
class TstTranslationPreferences : public QObject {
    Q_OBJECT

private slots:
    void normalizesAnyLocale_data()
    {
        QTest::addColumn<std::optional<QString>>("locale");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("absent") << std::optional<QString>() << u"en"_s;
        QTest::newRow("blank") << std::optional<QString>(u" \n"_s) << u"en"_s;
        // Splitting a lone hyphen leaves no language, so it falls back to English just like absent
        // or blank input.
        QTest::newRow("a lone hyphen") << std::optional<QString>(u"-"_s) << u"en"_s;
        // An underscore separates like a hyphen, and the region is dropped: ja_JP becomes ja.
        QTest::newRow("ja_JP") << std::optional<QString>(u"ja_JP"_s) << u"ja"_s;
        QTest::newRow("fr-CA") << std::optional<QString>(u"fr-CA"_s) << u"fr"_s;
        QTest::newRow("pt_BR") << std::optional<QString>(u"pt_BR"_s) << u"pt"_s;
        QTest::newRow("unsupported") << std::optional<QString>(u"sv-SE"_s) << u"en"_s;
        // Chinese keeps a script in its result. A bare zh means zh-Hans, and the regions CN and SG
        // lead there too, while TW and HK lead to zh-Hant.
        QTest::newRow("zh") << std::optional<QString>(u"zh"_s) << u"zh-Hans"_s;
        QTest::newRow("zh-CN") << std::optional<QString>(u"zh-CN"_s) << u"zh-Hans"_s;
        QTest::newRow("zh-SG") << std::optional<QString>(u"zh-SG"_s) << u"zh-Hans"_s;
        // Case is ignored on input, but the result has the fixed spelling zh-Hans, so callers can
        // compare it exactly.
        QTest::newRow("zh_hans") << std::optional<QString>(u"zh_hans"_s) << u"zh-Hans"_s;
        QTest::newRow("ZH-HANT") << std::optional<QString>(u"ZH-HANT"_s) << u"zh-Hant"_s;
        QTest::newRow("zh-TW") << std::optional<QString>(u"zh-TW"_s) << u"zh-Hant"_s;
        QTest::newRow("zh-HK") << std::optional<QString>(u"zh-HK"_s) << u"zh-Hant"_s;
        // The region outweighs the script here: HK gives zh-Hant although the tag says Hans.
        QTest::newRow("zh-Hans-HK") << std::optional<QString>(u"zh-Hans-HK"_s) << u"zh-Hant"_s;
        QTest::newRow("zh-Hant-TW") << std::optional<QString>(u"zh-Hant-TW"_s) << u"zh-Hant"_s;
    }
    void normalizesAnyLocale()
    {
        QFETCH(std::optional<QString>, locale);
        QFETCH(QString, normalized);
        QCOMPARE(TranslationPreferences::normalizedLocale(locale), normalized);
    }

    void theTargetIsTheRememberedOneElseTheAppLanguage()
    {
        // Declared before the settings so that it is destroyed after them: QSettings may still
        // write its file when it is destroyed, and the folder must exist then.
        QTemporaryDir folder;
        QSettings settings(folder.filePath(u"defaults.conf"_s), QSettings::IniFormat);
        // Nothing is stored yet, so the app language decides. The unsupported de in the next check
        // gives en, so that language is not returned as it stands.
        QCOMPARE(TranslationPreferences::targetLocale(settings, u"zh-Hant"_s), u"zh-Hant"_s);
        QCOMPARE(TranslationPreferences::targetLocale(settings, u"de"_s), u"en"_s);
        // The value is normalized before it is stored: "  FR_ca " loses its spaces, case and
        // region and is saved as fr.
        TranslationPreferences::setTargetLocale(settings, u"  FR_ca "_s);
        // Reads the key directly, because renaming it would silently lose the choices users have
        // already saved.
        QCOMPARE(settings.value(u"KestrioTranslationTargetLocale"_s).toString(), u"fr"_s);
        QCOMPARE(TranslationPreferences::targetLocale(settings, u"zh-Hant"_s), u"fr"_s);
    }

    void eachStateShowsItsParts()
    {
        using Toggle = ViewState::Toggle;
        using Action = ViewState::ToggleAction;
        using Menu = ViewState::MenuItem;
        using Panel = ViewState::Panel;
        struct Row {
            ViewState state;
            Toggle toggle;
            Action action;
            std::optional<Panel> panel;
            Menu menu;
        };
        // A note and a failure share the note panel and both offer to translate again, but their
        // toggles differ: dismiss against retry. The hide toggle likewise has two actions,
        // collapse for a translation and dismiss for a note. Collapsed and loading states have no
        // panel.
        const Row rows[] = {
            {ViewState::shown(u"Hi"_s), Toggle::hide, Action::collapse, Panel{Panel::Kind::translation, u"Hi"_s},
             Menu::hide},
            {ViewState::collapsed(u"Hi"_s), Toggle::show, Action::expand, std::nullopt, Menu::show},
            {ViewState::note(u"Same"_s), Toggle::hide, Action::dismiss, Panel{Panel::Kind::note, u"Same"_s},
             Menu::translate},
            {ViewState::failed(u"Wait"_s), Toggle::retry, Action::retry, Panel{Panel::Kind::note, u"Wait"_s},
             Menu::translate},
            {ViewState::loading(), Toggle::translating, Action::none, std::nullopt, Menu::translating},
        };
        for (const Row &row : rows) {
            QCOMPARE(row.state.toggle(), row.toggle);
            QCOMPARE(row.state.toggleAction(), row.action);
            QCOMPARE(row.state.panel(), row.panel);
            QCOMPARE(ViewState::menuItem(row.state), row.menu);
        }
        // A message without any translation state offers to translate.
        QCOMPARE(ViewState::menuItem(std::nullopt), Menu::translate);
        // Equality covers both the kind of state and its text: the same text in another state
        // differs, and so does another text in the same state.
        QVERIFY(ViewState::shown(u"a"_s) != ViewState::collapsed(u"a"_s));
        QVERIFY(ViewState::note(u"a"_s) != ViewState::note(u"b"_s));
    }
};

// Adds the class to the test registry while static objects are built, before main() runs.
static const Kestrio::Testing::Registration<TstTranslationPreferences> registeredTranslationPreferences{
    "TranslationPreferences"};
#include "tst_TranslationPreferences.moc"

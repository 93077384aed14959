#include "QuorvelKit/Localization/AppLocalization.h"
#include "TestRegistry.h"

#include <QTest>

using Quorvel::AppLanguage;
using Quorvel::AppLocalization::Controller;
namespace AppLocalization = Quorvel::AppLocalization;

// The language the app starts in when the agent chose none: the best match over the preferred
// languages the system gives for its locale settings (LANG, LANGUAGE). Each row holds the list Qt
// gives for such a setting, so that the test does not depend on this machine's environment.
class TstSystemLanguageChoice : public QObject {
    Q_OBJECT

private slots:
    void systemLocaleGivesTheCode_data()
    {
        QTest::addColumn<QStringList>("systemLanguages");
        QTest::addColumn<QString>("code");

        // A bare locale names no language: English, whatever else the list of languages offers.
        QTest::newRow("LANG=C") << QStringList{QStringLiteral("C")} << QStringLiteral("en");
        QTest::newRow("LANG=C.UTF-8") << QStringList{QStringLiteral("C.UTF-8")} << QStringLiteral("en");
        QTest::newRow("LANG=POSIX") << QStringList{QStringLiteral("POSIX")} << QStringLiteral("en");
        QTest::newRow("no locale at all") << QStringList() << QStringLiteral("en");
        QTest::newRow("empty LANGUAGE entry") << QStringList{QString()} << QStringLiteral("en");
        QTest::newRow("LANG=en_GB") << QStringList{QStringLiteral("en-GB"), QStringLiteral("en-Latn-GB")}
                                    << QStringLiteral("en");
        QTest::newRow("LANG=fr_CA") << QStringList{QStringLiteral("fr-CA"), QStringLiteral("fr-Latn-CA")}
                                    << QStringLiteral("fr");
        QTest::newRow("LANG=zh_TW") << QStringList{QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW")}
                                    << QStringLiteral("zh-Hant");
        QTest::newRow("LANG=zh_HK") << QStringList{QStringLiteral("zh-HK"), QStringLiteral("zh-Hant-HK")}
                                    << QStringLiteral("zh-Hant");
        QTest::newRow("LANG=ur_PK") << QStringList{QStringLiteral("ur-PK"), QStringLiteral("ur-Arab-PK")}
                                    << QStringLiteral("ur");
        QTest::newRow("LANG=pt_BR") << QStringList{QStringLiteral("pt-BR"), QStringLiteral("pt-Latn-BR"),
                                                   QStringLiteral("pt")}
                                    << QStringLiteral("en");
        QTest::newRow("LANGUAGE=pt_BR:C")
            << QStringList{QStringLiteral("pt-BR"), QStringLiteral("C")} << QStringLiteral("en");
        QTest::newRow("LANGUAGE=pt_BR:hi")
            << QStringList{QStringLiteral("pt-BR"), QStringLiteral("hi")} << QStringLiteral("hi");
    }

    void systemLocaleGivesTheCode()
    {
        QFETCH(QStringList, systemLanguages);
        QFETCH(QString, code);

        QCOMPARE(AppLocalization::bestMatch(systemLanguages), code);
        // Going back to the system's language from another one lands on the same code.
        Controller controller(
            QStringLiteral("zh-Hant"), [&systemLanguages] { return systemLanguages; }, [] { return QLocale::c(); });
        controller.apply(AppLanguage::system);
        QCOMPARE(controller.code(), code);
    }
};

static const Kestrio::Testing::Registration<TstSystemLanguageChoice> registeredSystemLanguageChoice{
    "SystemLanguageChoice"};
#include "tst_SystemLanguageChoice.moc"

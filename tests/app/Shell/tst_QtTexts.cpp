#include "QmlWarningGuard.h"
#include "TestRegistry.h"

#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "QuorvelKit/Localization/AppLocalization.h"
#include "Shell/LanguageSwitcher.h"
#include "Shell/QuickStyle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Kestrio::LanguageSwitcher;
using Quorvel::AppLanguage;

namespace {

//! What Qt's standard Cancel button reads with the catalogues installed now.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

//! Qt's Cancel in the Qt catalogue of that name.
QString cancelIn(const QString &catalogue)
{
    const auto translator = LanguageSwitcher::qtCatalogue(u"qtbase"_s, catalogue);
    return translator ? translator->translate("QPlatformTheme", "Cancel") : QString();
}

} // namespace

// Qt's own texts (standard buttons, the file chooser Qt draws) come in the app's language: each
// language takes the nearest catalogue Qt has, and a switch swaps them with the app's own.
class TstQtTexts : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;

private slots:
    void initTestCase()
    {
        Kestrio::chooseQuickStyle();
        QVERIFY(m_folder.isValid());
        m_settings = std::make_unique<QSettings>(m_folder.filePath(u"settings.conf"_s), QSettings::IniFormat);
        Quorvel::AppLanguageStore(*m_settings).setLanguage(AppLanguage::english);
    }

    void cleanupTestCase() { Quorvel::AppLocalization::apply(AppLanguage::english); }

    void everyLanguageTakesTheNearestCatalogueQtHas_data()
    {
        QTest::addColumn<QString>("code");
        // The file of Qt's catalogue; none where Qt has no catalogue for the language.
        QTest::addColumn<QString>("file");
        QTest::newRow("en") << u"en"_s << u"qtbase_en.qm"_s;
        QTest::newRow("zh-Hans") << u"zh-Hans"_s << u"qtbase_zh_CN.qm"_s;
        QTest::newRow("zh-Hant") << u"zh-Hant"_s << u"qtbase_zh_TW.qm"_s;
        QTest::newRow("ja") << u"ja"_s << u"qtbase_ja.qm"_s;
        QTest::newRow("ko") << u"ko"_s << u"qtbase_ko.qm"_s;
        QTest::newRow("es") << u"es"_s << u"qtbase_es.qm"_s;
        QTest::newRow("fr") << u"fr"_s << u"qtbase_fr.qm"_s;
        QTest::newRow("vi") << u"vi"_s << QString();
        QTest::newRow("th") << u"th"_s << QString();
        QTest::newRow("ms") << u"ms"_s << QString();
        QTest::newRow("hi") << u"hi"_s << QString();
        QTest::newRow("ur") << u"ur"_s << QString();
    }

    void everyLanguageTakesTheNearestCatalogueQtHas()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        const auto catalogue = LanguageSwitcher::qtCatalogue(u"qtbase"_s, code);
        QCOMPARE(catalogue ? QFileInfo(catalogue->filePath()).fileName() : QString(), file);
        // Qt Quick's texts come from the catalogue of the same language.
        const auto quick = LanguageSwitcher::qtCatalogue(u"qtdeclarative"_s, code);
        QCOMPARE(quick ? QFileInfo(quick->filePath()).fileName() : QString(),
                 file.isEmpty() ? file : QString(file).replace(u"qtbase"_s, u"qtdeclarative"_s));
    }

    void aSwitchSwapsQtsTexts()
    {
        const QString french = cancelIn(u"fr"_s);
        QVERIFY(!french.isEmpty() && french != u"Cancel");
        QQmlEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        LanguageSwitcher switcher(engine, Quorvel::AppLanguageStore(*m_settings));
        // What a dialog's standard Cancel button made now reads.
        const auto shownCancel = [&engine] {
            QQmlComponent component(&engine);
            component.setData("import QtQuick.Controls\nDialogButtonBox { standardButtons: DialogButtonBox.Cancel }",
                              QUrl());
            const std::unique_ptr<QObject> buttons(component.create());
            const QQmlListReference children(buttons.get(), "contentChildren");
            return children.count() == 1 ? children.at(0)->property("text").toString() : component.errorString();
        };
        QCOMPARE(qtCancel(), u"Cancel"_s);

        QVERIFY(switcher.switchTo(AppLanguage::french));
        QCOMPARE(qtCancel(), french);
        QCOMPARE(shownCancel(), french);
        // Without a catalogue of Qt's in Thai, Qt's texts are English again, not French.
        QVERIFY(switcher.switchTo(AppLanguage::thai));
        QCOMPARE(qtCancel(), u"Cancel"_s);
        QVERIFY(switcher.switchTo(AppLanguage::english));
        QCOMPARE(qtCancel(), u"Cancel"_s);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstQtTexts> registeredQtTexts{"QtTexts"};
#include "tst_QtTexts.moc"

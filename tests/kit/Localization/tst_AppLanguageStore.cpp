/*
 * Writes language preferences into INI files in a temporary folder and checks which AppLanguage
 * the store reads back, both for raw values put under its key and for choices made through
 * setLanguage. The restart checks read a copy of the file under a new name, so a value has been
 * through text and back instead of keeping its original QVariant type. One folder serves the whole
 * class, and a running number keeps the paths apart.
 */
#include "KitTestValues.h"
#include "QuorvelKit/Localization/AppLanguageStore.h"
#include "TestRegistry.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Quorvel::AppLanguage;
using Quorvel::AppLanguageStore;

class TstAppLanguageStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    int m_files = 0;

    [[nodiscard]] QString newPath() { return m_folder.filePath(QStringLiteral("settings-%1.conf").arg(++m_files)); }

    // What the next start reads: the file parsed afresh (QSettings keeps a parsed file for the
    // whole process, with the types of the values as they were set).
    [[nodiscard]] AppLanguage currentAfterRestart(const QString &path)
    {
        // The copy needs a name not used before: QFile::copy refuses to overwrite, and a path
        // QSettings already knows would give back the values held in memory.
        const QString copy = newPath();
        if (!QFile::copy(path, copy))
            return AppLanguage::system;
        QSettings settings(copy, QSettings::IniFormat);
        return AppLanguageStore(settings).current();
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void storedValue_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<AppLanguage>("language");

        QTest::newRow("padded first entry")
            << QVariant(QStringList{QStringLiteral(" ja-JP "), QStringLiteral("en")}) << AppLanguage::japanese;
        QTest::newRow("underscore region")
            << QVariant(QVariantList{QStringLiteral("zh_TW")}) << AppLanguage::traditionalChinese;
        // Only the first entry counts here: xx-YY matches nothing, and the ja after it is not
        // tried.
        QTest::newRow("unknown code first")
            << QVariant(QStringList{QStringLiteral("xx-YY"), QStringLiteral("ja")}) << AppLanguage::system;
        QTest::newRow("a single text, not a list") << QVariant(QStringLiteral("ja")) << AppLanguage::system;
        QTest::newRow("empty list") << QVariant(QStringList()) << AppLanguage::system;
        QTest::newRow("a number") << QVariant(5) << AppLanguage::system;
        QTest::newRow("a list holding a number") << QVariant(QVariantList{5}) << AppLanguage::system;
        QTest::newRow("nothing stored") << QVariant() << AppLanguage::system;
    }

    void storedValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(AppLanguage, language);

        const QString path = newPath();
        {
            // The inner scope matters, because QSettings writes pending changes in its destructor
            // and the copy below needs the file on disk.
            QSettings settings(path, QSettings::IniFormat);
            if (stored.isValid())
                settings.setValue(QLatin1String(AppLanguageStore::key), stored);
            // An unrelated entry makes QSettings write a file even when no language is stored, so
            // there is something to copy.
            settings.setValue(QStringLiteral("other"), 1);
        }
        QCOMPARE(currentAfterRestart(path), language);
    }

    void choiceSurvivesARestart_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::newRow("korean") << AppLanguage::korean;
        QTest::newRow("traditional chinese") << AppLanguage::traditionalChinese;
        QTest::newRow("system") << AppLanguage::system;
    }

    void choiceSurvivesARestart()
    {
        QFETCH(AppLanguage, language);

        const QString path = newPath();
        QSettings settings(path, QSettings::IniFormat);
        AppLanguageStore store(settings);
        // Storing Japanese first gives the system row an existing entry that has to be removed.
        store.setLanguage(AppLanguage::japanese);
        store.setLanguage(language);
        QCOMPARE(store.current(), language);
        settings.sync();
        QCOMPARE(currentAfterRestart(path), language);
        // Choosing system is kept as the absence of the key, not as a value of its own.
        QCOMPARE(settings.contains(QLatin1String(AppLanguageStore::key)), language != AppLanguage::system);
    }
};

static const Kestrio::Testing::Registration<TstAppLanguageStore> registeredAppLanguageStore{"AppLanguageStore"};
#include "tst_AppLanguageStore.moc"

#include "KitTestValues.h"
#include "TestRegistry.h"

#include "Controls/AppBuild.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// What About says of the build: the version and build number, a dash for either one missing.
class TstAppBuild : public QObject {
    Q_OBJECT

private slots:
    void showsTheVersionAndBuild_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<std::optional<QString>>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("no build") << u"0.1.0"_s << std::optional<QString>() << u"0.1.0 (—)"_s;
        QTest::newRow("both") << u"2.3.1"_s << std::optional(u"45"_s) << u"2.3.1 (45)"_s;
        QTest::newRow("neither") << QString() << std::optional<QString>() << u"— (—)"_s;
    }
    void showsTheVersionAndBuild()
    {
        QFETCH(QString, version);
        QFETCH(std::optional<QString>, build);
        QTEST(Kestrio::AppBuild::versionText(version, build), "text");
    }

    // The program announces the project's version; support is reached by mail.
    void announcesTheProjectsVersion()
    {
        QCOMPARE(Kestrio::AppBuild::version(), u"0.1.0"_s);
        QCOMPARE(Kestrio::AppBuild::supportMailURL().scheme(), u"mailto"_s);
    }
};

static const Kestrio::Testing::Registration<TstAppBuild> registeredAppBuild{"AppBuild"};
#include "tst_AppBuild.moc"

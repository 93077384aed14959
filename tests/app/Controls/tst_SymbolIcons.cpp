#include "AccessibleName.h"
#include "KestrioQmlModules.h"
#include "QmlWarningGuard.h"
#include "TestRegistry.h"

#include "Controls/SymbolIcons.h"
#include "Controls/Theme.h"
#include "Shell/QuickStyle.h"

#include <QIcon>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <memory>

using Kestrio::SymbolIcons;
using Kestrio::Theme;
using namespace Qt::Literals::StringLiterals;

namespace {

//! The colour in the region farthest from the background: where the symbol covers whole pixels.
QColor inkIn(const QImage &image, const QRect &region, QColor background)
{
    QColor farthest = background;
    int farthestDistance = -1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const int distance = std::abs(colour.red() - background.red())
                + std::abs(colour.green() - background.green()) + std::abs(colour.blue() - background.blue());
            if (distance > farthestDistance) {
                farthestDistance = distance;
                farthest = colour;
            }
        }
    }
    return farthest;
}

bool nearlyEqual(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
        && std::abs(a.blue() - b.blue()) <= 3;
}

QObject *attached(const QObject *item, const char *className)
{
    for (QObject *child : item->children()) {
        if (child->inherits(className))
            return child;
    }
    return nullptr;
}

} // namespace

// The icon table: every symbol has an icon from the fallback theme, with no desktop theme (as on the
// offscreen platform) and behind a desktop theme that lacks it; every icon is symbolic and is drawn
// in the theme's ink, light and dark; a symbol missing from the table is a script error where a
// screen names it; a toolbar button showing only its symbol keeps its text as its spoken name and
// tooltip.
class TstSymbolIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Kestrio::chooseQuickStyle(); }

    void cleanup() { Theme::shared().setDark(false); }

    void everySymbolHasAnIcon_data()
    {
        QTest::addColumn<QString>("iconName");
        for (const SymbolIcons::Entry &entry : SymbolIcons::table())
            QTest::newRow(entry.symbol.data()) << QString(entry.iconName);
    }

    void everySymbolHasAnIcon()
    {
        QFETCH(QString, iconName);
        // The screens colour every icon: a full-colour one would lose its colours.
        QVERIFY(iconName.endsWith(u"-symbolic"));
        const QString platformTheme = QIcon::themeName();
        // The theme the platform gave, or none; then a desktop theme without these icons.
        for (const QString &desktopTheme : {platformTheme, u"hicolor"_s}) {
            QIcon::setThemeName(desktopTheme);
            QVERIFY2(QIcon::hasThemeIcon(iconName), qPrintable(desktopTheme + u": no "_s + iconName));
            QVERIFY2(!QIcon::fromTheme(iconName).pixmap(16).isNull(), qPrintable(iconName + u" is not drawn"_s));
        }
        QIcon::setThemeName(platformTheme);
    }

    void eachSymbolIsListedOnce()
    {
        // A second entry would never be looked up.
        QSet<QString> seen;
        for (const SymbolIcons::Entry &entry : SymbolIcons::table()) {
            const QString symbol = entry.symbol;
            QVERIFY2(!seen.contains(symbol), qPrintable(symbol));
            seen.insert(symbol);
        }
    }

    void symbolsNotInTheTableAreScriptErrors_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<bool>("isError");
        QTest::newRow("in the table") << u"paperclip"_s << u"mail-attachment-symbolic"_s << false;
        QTest::newRow("none") << QString() << QString() << false;
        QTest::newRow("misspelt") << u"paper.clip"_s << QString() << true;
    }

    void symbolsNotInTheTableAreScriptErrors()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, iconName);
        QFETCH(bool, isError);
        QQmlEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Kestrio.Controls\n"
                          "QtObject {\n"
                          "    property string symbol\n"
                          "    property string iconName: SymbolIcons.iconName(symbol)\n"
                          "}\n",
                          QUrl());
        const std::unique_ptr<QObject> object(component.createWithInitialProperties({{u"symbol"_s, symbol}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("iconName").toString(), iconName);
        QCOMPARE(!guard.warnings().isEmpty(), isError);
        if (isError)
            QVERIFY(guard.warnings().join(u'\n').contains(u"No icon for the symbol \""_s + symbol + u'"'));
    }

    void symbolsTakeTheThemeInk_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void symbolsTakeTheThemeInk()
    {
        QFETCH(bool, dark);
        Theme::shared().setDark(dark);
        const QColor background(0x80, 0x80, 0x80);
        QQmlEngine engine;
        Kestrio::Testing::QmlWarningGuard guard(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kestrio.Controls\n"
                          "Window {\n"
                          "    width: 160; height: 60; color: \"#808080\"; visible: true\n"
                          "    SymbolImage { x: 8; y: 8; symbol: \"checkmark\"; size: 32 }\n"
                          "    SymbolToolButton {\n"
                          "        objectName: \"button\"; x: 80; y: 8; symbol: \"xmark\"\n"
                          "        text: \"Dismiss the notice\"\n"
                          "    }\n"
                          "}\n",
                          QUrl());
        const std::unique_ptr<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = window->grabWindow();

        const QColor ink = Theme::shared().primaryInk();
        const QColor drawn = inkIn(image, QRect(8, 8, 32, 32), background);
        QVERIFY2(nearlyEqual(drawn, ink), qPrintable(drawn.name() + u" for "_s + ink.name()));
        auto *button = window->findChild<QQuickItem *>(u"button"_s);
        QVERIFY(button);
        const QColor drawnOnButton = inkIn(image, button->mapRectToScene(button->boundingRect()).toRect(), background);
        QVERIFY2(nearlyEqual(drawnOnButton, ink), qPrintable(drawnOnButton.name() + u" for "_s + ink.name()));

        // The text is not shown, but still named and offered as the tooltip.
        QCOMPARE(AppTest::accessibleName(button), u"Dismiss the notice"_s);
        QObject *toolTip = attached(button, "QQuickToolTipAttached");
        QVERIFY(toolTip);
        QCOMPARE(toolTip->property("text").toString(), u"Dismiss the notice"_s);
        QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join(u'\n')));
    }
};

static const Kestrio::Testing::Registration<TstSymbolIcons> registeredSymbolIcons{"SymbolIcons"};
#include "tst_SymbolIcons.moc"

#include "Controls/Theme.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using Kestrio::Theme;

// Holds the app's colours to their light and dark values.
class TstTheme : public QObject {
    Q_OBJECT

private slots:
    void followsTheColourScheme()
    {
        Theme theme(false);
        QSignalSpy changes(&theme, &Theme::paletteChanged);
        QCOMPARE(theme.primaryInk(), QColor(23, 23, 23));
        QCOMPARE(theme.inkContrast(), QColor(250, 250, 250));
        const QColor amber = Theme::amberAccent();

        theme.setDark(true);
        theme.setDark(true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(theme.primaryInk(), QColor(229, 229, 229));
        QCOMPARE(theme.inkContrast(), QColor(23, 23, 23));
        QCOMPARE(theme.inkContrastStrong().rgb(), theme.inkContrast().rgb());
        QCOMPARE(qRound(theme.inkContrastStrong().alphaF() * 100), 85);
        QCOMPARE(qRound(theme.inkContrastSoft().alphaF() * 100), 70);
        QCOMPARE(Theme::amberAccent(), amber);
    }
};

static const Kestrio::Testing::Registration<TstTheme> registration{"Theme"};
#include "tst_Theme.moc"

#include "Controls/Theme.h"
#include "TestRegistry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

using Kestrio::Theme;

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

//! A settings portal that asks for the dark scheme, on a bus connection of its own so that its
//! answers travel through the bus as the desktop's would.
class DarkSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    DarkSettingsPortal() : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) { }
    ~DarkSettingsPortal() override
    {
        m_bus.unregisterService(portalService);
        m_bus.unregisterObject(portalPath);
        QDBusConnection::disconnectFromBus(connectionName);
    }

    bool publish()
    {
        return m_bus.isConnected() && m_bus.registerObject(portalPath, this, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(portalService);
    }

public slots:
    QDBusVariant Read(const QString &group, const QString &key) // NOLINT(readability-identifier-naming)
    {
        const bool colourScheme = group == u"org.freedesktop.appearance" && key == u"color-scheme";
        return QDBusVariant(colourScheme ? 1U : 0U);
    }

private:
    static constexpr auto connectionName = "fake-settings-portal";
    QDBusConnection m_bus;
};

} // namespace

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

    void readsTheDesktopSchemeWithoutWaiting()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        DarkSettingsPortal portal;
        QVERIFY(portal.publish());
        Theme theme(false);
        QSignalSpy changes(&theme, &Theme::paletteChanged);

        // The portal answers on this thread: a read that waited for it would run out of time and
        // leave the palette light.
        theme.followDesktop();
        QVERIFY(!theme.isDark());
        QTRY_VERIFY(theme.isDark());
        QCOMPARE(changes.count(), 1);
    }
};

static const Kestrio::Testing::Registration<TstTheme> registeredTheme{"Theme"};
#include "tst_Theme.moc"

/*
 * Answers colour requests from one flag, m_dark, and keeps that flag in step with the chosen
 * appearance and the desktop's scheme. The scheme arrives over D-Bus, from one asynchronous read
 * and from change signals, and both paths end in setDesktopDark. Each switch of palette goes
 * through setDark, which also changes the controls' palette and emits paletteChanged, so that QML
 * bindings read the colours again.
 */
#include "Controls/Theme.h"

#include "Controls/SharedForQml.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace Kestrio {

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
constexpr auto appearanceGroup = "org.freedesktop.appearance";
constexpr auto colorSchemeKey = "color-scheme";

// The portal's colour scheme: 1 asks for dark, 0 (no preference) and 2 (light) for light.
bool isDarkScheme(const QVariant &value)
{
    QVariant inner = value;
    // The portal's Read answer holds a variant within a variant, while the change signal carries a
    // single one. Unwrapping until a plain value is left serves both: variant(variant(1)) becomes
    // 1, hence dark.
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // A value that cannot be read as a number converts to 0 and so counts as light.
    return inner.toUInt() == 1;
}

QColor grey(int white)
{
    return QColor(white, white, white);
}

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

//! The controls' dark palette; the light one is the style's own.
QPalette darkControlsPalette()
{
    QPalette palette;
    // No colour group is named here or below, so active, inactive and disabled controls share
    // these colours.
    palette.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    palette.setColor(QPalette::Button, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0x3a, 0x3a, 0x3c));
    palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

// The initialiser runs once, on the first call. The theme starts light and turns dark only when
// the portal's answer arrives; a Theme built directly hears nothing of the desktop until
// followDesktop is called.
Theme &Theme::shared()
{
    static Theme *theme = [] {
        auto *made = new Theme(false); // lives as long as the process
        made->followDesktop();
        return made;
    }();
    return *theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

// Both flags start alike, so choosing SystemAppearance before the desktop has been heard gives the
// starting palette.
Theme::Theme(bool dark, QObject *parent) : QObject(parent), m_dark(dark), m_desktopDark(dark)
{
}

// Leaves the appearance and the remembered desktop scheme alone, so the next setAppearance, or a
// desktop change under SystemAppearance, can override what is set here.
void Theme::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    // The controls follow too; an empty palette gives the style's own light one back.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setPalette(dark ? darkControlsPalette() : QPalette());
    // Sent last, when the flag and the controls' palette have both changed, because the colour
    // getters read the flag as soon as bindings run.
    emit paletteChanged();
}

void Theme::setAppearance(Appearance appearance)
{
    if (m_appearance != appearance) {
        m_appearance = appearance;
        // The palette has not been switched yet at this point: a handler that calls isDark still
        // gets the old value.
        emit appearanceChanged();
    }
    // Runs even for an unchanged appearance, which undoes a direct setDark: after setDark(false)
    // under DarkAppearance, setting DarkAppearance again brings dark back.
    setDark(appearance == SystemAppearance ? m_desktopDark : appearance == DarkAppearance);
}

// The scheme is remembered even while light or dark is held, so a return to SystemAppearance shows
// the desktop's latest scheme without asking the portal again.
void Theme::setDesktopDark(bool dark)
{
    m_desktopDark = dark;
    if (m_appearance == SystemAppearance)
        setDark(dark);
}

QColor Theme::primaryInk() const
{
    return m_dark ? grey(229) : grey(23);
}

QColor Theme::secondaryInk() const
{
    return m_dark ? grey(152) : grey(110);
}

// Lies at the other end of the grey range from primaryInk: 23 against 229 in dark, 250 against 23
// in light.
QColor Theme::inkContrast() const
{
    return m_dark ? grey(23) : grey(250);
}

QColor Theme::inkContrastStrong() const
{
    return withOpacity(inkContrast(), 0.85);
}

QColor Theme::inkContrastSoft() const
{
    return withOpacity(inkContrast(), 0.7);
}

QColor Theme::link() const
{
    return blueAccent();
}

QColor Theme::amberAccent()
{
    return QColor::fromRgbF(0.984F, 0.749F, 0.141F);
}

QColor Theme::orangeAccent() const
{
    return m_dark ? QColor(QStringLiteral("#ff9f0a")) : QColor(QStringLiteral("#ff9500"));
}

QColor Theme::purpleAccent() const
{
    return m_dark ? QColor(QStringLiteral("#bf5af2")) : QColor(QStringLiteral("#af52de"));
}

QColor Theme::neutralFill() const
{
    return m_dark ? QColor(QStringLiteral("#2c2c2e")) : QColor(QStringLiteral("#e9e9eb"));
}

QColor Theme::tertiaryFill() const
{
    // One grey serves both palettes; only the opacity doubles in dark, from 0.12 to 0.24.
    return QColor::fromRgbF(118 / 255.0F, 118 / 255.0F, 128 / 255.0F, m_dark ? 0.24F : 0.12F);
}

QColor Theme::aiSkipWarningColor() const
{
    return m_dark ? QColor(251, 191, 36) : QColor(180, 83, 9);
}

QColor Theme::blueAccent() const
{
    return m_dark ? QColor(QStringLiteral("#0a84ff")) : QColor(QStringLiteral("#007aff"));
}

QColor Theme::greenAccent() const
{
    return m_dark ? QColor(QStringLiteral("#30d158")) : QColor(QStringLiteral("#34c759"));
}

QColor Theme::greyAccent() const
{
    return m_dark ? QColor(QStringLiteral("#98989d")) : QColor(QStringLiteral("#8e8e93"));
}

QColor Theme::onAccent()
{
    return Qt::white;
}

QColor Theme::chipFill()
{
    return QColor::fromRgbF(0.5F, 0.5F, 0.5F, 0.15F);
}

QColor Theme::errorInk()
{
    return QColor(QStringLiteral("#d32f2f"));
}

QColor Theme::errorFill()
{
    return QColor::fromRgbF(0.86F, 0.15F, 0.15F, 0.12F);
}

void Theme::followDesktop()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the read is sent, so a change made while the read is under way is not
    // missed. The slot is matched by its signature text at run time, so a change to its parameters
    // must be repeated here.
    bus.connect(QLatin1String(portalService), QLatin1String(portalPath), QLatin1String(settingsInterface),
                QStringLiteral("SettingChanged"), this, SLOT(onDesktopSettingChanged(QString, QString, QDBusVariant)));
    // Asked without waiting: a slow or absent portal must not hold up the first frame. The palette
    // stays as it is until the answer comes, and a change heard before it is newer than the answer.
    QDBusMessage read = QDBusMessage::createMethodCall(QLatin1String(portalService), QLatin1String(portalPath),
                                                       QLatin1String(settingsInterface), QStringLiteral("Read"));
    read << QLatin1String(appearanceGroup) << QLatin1String(colorSchemeKey);
    // After 1000 ms without an answer the call finishes with an error, which the handler ignores.
    // The theme owns the watcher until then.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 1000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        // Deleted later because the watcher is still emitting its signal here.
        finished->deleteLater();
        const QDBusPendingReply<QVariant> reply = *finished;
        // If a change to dark was heard first, an older answer of 0 would turn the palette light
        // again.
        if (!m_heardDesktopChange && reply.isValid())
            setDesktopDark(isDarkScheme(reply.value()));
    });
}

void Theme::onDesktopSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal sends this signal for other settings too.
    if (group != QLatin1String(appearanceGroup) || key != QLatin1String(colorSchemeKey))
        return;
    // Never cleared, so a read answer that comes after any heard change is dropped.
    m_heardDesktopChange = true;
    setDesktopDark(isDarkScheme(value.variant()));
}

} // namespace Kestrio

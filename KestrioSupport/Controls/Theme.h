#pragma once

#include <QColor>
#include <QDBusVariant>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Kestrio {

//! The app's own colours in the light and the dark palette: the desktop's colour scheme, or the
//! light or dark the agent chose. The controls' palette follows.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY paletteChanged)
    //! Whether the desktop's scheme is followed, or light or dark is held.
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(QColor primaryInk READ primaryInk NOTIFY paletteChanged)
    //! Symbols drawn in the secondary style, beside secondary text or dimmed.
    Q_PROPERTY(QColor secondaryInk READ secondaryInk NOTIFY paletteChanged)
    Q_PROPERTY(QColor inkContrast READ inkContrast NOTIFY paletteChanged)
    Q_PROPERTY(QColor inkContrastStrong READ inkContrastStrong NOTIFY paletteChanged)
    Q_PROPERTY(QColor inkContrastSoft READ inkContrastSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor link READ link NOTIFY paletteChanged)
    Q_PROPERTY(QColor amberAccent READ amberAccent CONSTANT)
    //! Internal notes and warnings.
    Q_PROPERTY(QColor orangeAccent READ orangeAccent NOTIFY paletteChanged)
    //! Notices that only inform.
    Q_PROPERTY(QColor purpleAccent READ purpleAccent NOTIFY paletteChanged)
    //! The fill of a visitor's message.
    Q_PROPERTY(QColor neutralFill READ neutralFill NOTIFY paletteChanged)
    //! The faint fill behind small neutral tags and badges in a message's meta line.
    Q_PROPERTY(QColor tertiaryFill READ tertiaryFill NOTIFY paletteChanged)
    //! A tag that warns the visitor got no answer at all.
    Q_PROPERTY(QColor aiSkipWarningColor READ aiSkipWarningColor NOTIFY paletteChanged)
    //! Open conversations.
    Q_PROPERTY(QColor blueAccent READ blueAccent NOTIFY paletteChanged)
    //! Resolved conversations and visitors online.
    Q_PROPERTY(QColor greenAccent READ greenAccent NOTIFY paletteChanged)
    //! Visitors offline.
    Q_PROPERTY(QColor greyAccent READ greyAccent NOTIFY paletteChanged)
    //! A visitor online, wherever presence shows; also a resolved conversation in its header.
    Q_PROPERTY(QColor presenceOnline READ presenceOnline NOTIFY paletteChanged)
    //! A visitor away, wherever presence shows; also a conversation waiting for an agent or pending.
    Q_PROPERTY(QColor presenceAway READ presenceAway NOTIFY paletteChanged)
    //! Text and marks drawn on an accent colour.
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    //! The fill of a small label that has no colour of its own.
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    //! A failed request: its text, and the card under it.
    Q_PROPERTY(QColor errorInk READ errorInk CONSTANT)
    Q_PROPERTY(QColor errorFill READ errorFill CONSTANT)

public:
    enum Appearance { SystemAppearance, LightAppearance, DarkAppearance };
    Q_ENUM(Appearance)

    //! The process's theme, made on first use in the desktop's colour scheme.
    [[nodiscard]] static Theme &shared();
    //! The shared theme for QML; the engine does not own it.
    [[nodiscard]] static Theme *create(QQmlEngine *, QJSEngine *);

    //! Not default-constructible: QML must reach the shared theme, never build its own.
    explicit Theme(bool dark, QObject *parent = nullptr);

    //! Follows the desktop's colour scheme through the settings portal, where there is one. The
    //! first read is answered later; until then the palette stays as it is.
    void followDesktop();

    [[nodiscard]] bool isDark() const { return m_dark; }
    //! Shows the dark or the light palette now, whatever the appearance.
    void setDark(bool dark);
    [[nodiscard]] Appearance appearance() const { return m_appearance; }
    //! Applies the appearance at once: the desktop's scheme for system, else light or dark.
    void setAppearance(Appearance appearance);

    [[nodiscard]] QColor primaryInk() const;
    [[nodiscard]] QColor secondaryInk() const;
    [[nodiscard]] QColor inkContrast() const;
    [[nodiscard]] QColor inkContrastStrong() const;
    [[nodiscard]] QColor inkContrastSoft() const;
    [[nodiscard]] QColor link() const;
    [[nodiscard]] static QColor amberAccent();
    [[nodiscard]] QColor orangeAccent() const;
    [[nodiscard]] QColor purpleAccent() const;
    [[nodiscard]] QColor neutralFill() const;
    [[nodiscard]] QColor tertiaryFill() const;
    [[nodiscard]] QColor aiSkipWarningColor() const;
    [[nodiscard]] QColor blueAccent() const;
    [[nodiscard]] QColor greenAccent() const;
    [[nodiscard]] QColor greyAccent() const;
    [[nodiscard]] QColor presenceOnline() const { return greenAccent(); }
    [[nodiscard]] QColor presenceAway() const { return orangeAccent(); }
    [[nodiscard]] static QColor onAccent();
    [[nodiscard]] static QColor chipFill();
    [[nodiscard]] static QColor errorInk();
    [[nodiscard]] static QColor errorFill();

signals:
    void paletteChanged();
    void appearanceChanged();

private slots:
    void onDesktopSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    //! The desktop's scheme changed; shown while the appearance follows it.
    void setDesktopDark(bool dark);

    bool m_dark = false;
    bool m_desktopDark = false;
    Appearance m_appearance = SystemAppearance;
    bool m_heardDesktopChange = false;
};

} // namespace Kestrio

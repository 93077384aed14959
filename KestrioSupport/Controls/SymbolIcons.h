#pragma once

#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <span>

namespace Kestrio {

//! The icons of the symbols the screens name: each symbol's freedesktop icon name, drawn from the
//! desktop's icon theme with Adwaita behind it. Every name is a symbolic icon, which the screens
//! colour from the Theme.
class SymbolIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Entry {
        QLatin1String symbol;
        QLatin1String iconName;
    };

    //! The theme behind the desktop's, for the icons it lacks and for a desktop without any.
    static constexpr QLatin1String fallbackTheme{"Adwaita"};

    using QObject::QObject;

    //! Every symbol with its icon name, in no particular order.
    [[nodiscard]] static std::span<const Entry> table();
    //! The symbol's icon name; empty for a symbol not in the table.
    [[nodiscard]] static QString iconNameFor(QStringView symbol);

    //! For QML: the symbol's icon name. A symbol not in the table is a fault of the screen that names
    //! it, thrown as a script error so that it shows where the screen is loaded.
    Q_INVOKABLE QString iconName(const QString &symbol) const;

    //! Puts the fallback theme behind the desktop's, before the first icon is looked up. Where the
    //! platform names no theme and no icon folder (the offscreen platform, a bare window manager), the
    //! fallback theme is the theme and the system's icon folders are searched.
    static void useFallbackTheme();
};

} // namespace Kestrio

import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A menu whose submenus show their symbols before their titles, as its items do.
Menu {
    // The symbol's name in the icon table (SymbolIcons), before the title where this is a submenu
    // of another SymbolMenu.
    property string symbol

    delegate: PlainMenuItem {
        symbol: (subMenu as SymbolMenu)?.symbol ?? ""
    }
}

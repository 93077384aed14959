import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Kestrio.Controls

// A menu item whose text is shown exactly as written: a name from a server, a link or the agent
// never turns into markup. Keeps the room the style leaves for the check mark and the submenu arrow,
// and shows its symbol, if it has one, before the text in the text's colour (the destructive colour
// for a destructive item).
MenuItem {
    id: menuItem

    // The symbol's name in the icon table (SymbolIcons).
    property string symbol
    // An item that destroys or cuts off something takes the destructive colour.
    property bool destructive: false
    readonly property real arrowRoom: menuItem.subMenu && menuItem.arrow ? menuItem.arrow.width + menuItem.spacing : 0
    readonly property real indicatorRoom: menuItem.checkable && menuItem.indicator ? menuItem.indicator.width + menuItem.spacing : 0
    readonly property real symbolRoom: menuItem.symbol !== "" ? menuItem.icon.width + menuItem.spacing : 0

    icon.name: SymbolIcons.iconName(symbol)
    icon.color: menuItem.down || menuItem.highlighted ? menuItem.palette.highlightedText : menuItem.destructive ? Theme.errorInk : menuItem.palette.text

    contentItem: Text {
        leftPadding: !menuItem.mirrored ? menuItem.indicatorRoom + menuItem.symbolRoom : menuItem.arrowRoom
        rightPadding: menuItem.mirrored ? menuItem.indicatorRoom + menuItem.symbolRoom : menuItem.arrowRoom
        text: menuItem.text
        textFormat: Text.PlainText
        font: menuItem.font
        color: menuItem.icon.color
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter

        // Made only for an item with a symbol: a menu of hundreds of names has none. qmllint 6.4
        // cannot see the item's id from the component.
        // qmllint disable unqualified
        Loader {
            x: !menuItem.mirrored ? menuItem.indicatorRoom : menuItem.availableWidth - menuItem.indicatorRoom - width
            y: (menuItem.availableHeight - height) / 2
            active: menuItem.symbol !== ""
            visible: active

            sourceComponent: IconImage {
                name: menuItem.icon.name
                color: menuItem.icon.color
                sourceSize.width: menuItem.icon.width
                sourceSize.height: menuItem.icon.height
            }
        }
        // qmllint enable unqualified
    }
}

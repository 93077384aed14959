import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Kestrio.Controls

// A menu item whose text is shown exactly as written: a name from a server, a link or the agent
// never turns into markup. Keeps the room the style leaves for the check mark and the submenu arrow,
// and shows its symbol, if it has one, before the text in the text's colour (the destructive colour
// for a destructive item).
MenuItem {
    id: item

    // The symbol's name in the icon table (SymbolIcons).
    property string symbol
    // An item that destroys or cuts off something takes the destructive colour.
    property bool destructive: false
    readonly property real arrowRoom: item.subMenu && item.arrow ? item.arrow.width + item.spacing : 0
    readonly property real indicatorRoom: item.checkable && item.indicator ? item.indicator.width + item.spacing : 0
    readonly property real symbolRoom: item.symbol !== "" ? item.icon.width + item.spacing : 0

    icon.name: SymbolIcons.iconName(symbol)
    icon.color: item.down || item.highlighted ? item.palette.highlightedText : item.destructive ? Theme.errorInk : item.palette.text

    contentItem: Text {
        leftPadding: !item.mirrored ? item.indicatorRoom + item.symbolRoom : item.arrowRoom
        rightPadding: item.mirrored ? item.indicatorRoom + item.symbolRoom : item.arrowRoom
        text: item.text
        textFormat: Text.PlainText
        font: item.font
        color: item.icon.color
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter

        IconImage {
            x: !item.mirrored ? item.indicatorRoom : item.availableWidth - item.indicatorRoom - width
            y: (item.availableHeight - height) / 2
            visible: item.symbol !== ""
            name: item.icon.name
            color: item.icon.color
            sourceSize.width: item.icon.width
            sourceSize.height: item.icon.height
        }
    }
}

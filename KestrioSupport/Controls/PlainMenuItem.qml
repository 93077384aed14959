import QtQuick
import QtQuick.Controls

// A menu item whose text is shown exactly as written: a name from a server, a link or the agent
// never turns into markup. Keeps the room the style leaves for the check mark and the submenu arrow.
MenuItem {
    id: item

    contentItem: Text {
        readonly property real arrowPadding: item.subMenu && item.arrow ? item.arrow.width + item.spacing : 0
        readonly property real indicatorPadding: item.checkable && item.indicator ? item.indicator.width + item.spacing : 0

        leftPadding: !item.mirrored ? indicatorPadding : arrowPadding
        rightPadding: item.mirrored ? indicatorPadding : arrowPadding
        text: item.text
        textFormat: Text.PlainText
        font: item.font
        color: item.down || item.highlighted ? item.palette.highlightedText : item.palette.text
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// The menu of one inbox row, from a right click or the menu key: Pin or Unpin, and Resolve. Made
// for one opening; whoever opens it lets it go when it closes.
Menu {
    id: menu

    required property InboxScreenModel screen
    required property string conversationId
    required property bool isPinned
    required property bool canResolve
    //% "Pin"
    readonly property string pinText: qsTrId("conversation.pin.pin")
    //% "Unpin"
    readonly property string unpinText: qsTrId("conversation.pin.unpin")
    //% "Resolve"
    readonly property string resolveText: qsTrId("Resolve")

    PlainMenuItem {
        objectName: "conversationPinMenuItem"
        symbol: menu.isPinned ? "pin.slash" : "pin"
        visible: menu.screen.pinsSupported
        height: visible ? implicitHeight : 0
        text: menu.isPinned ? menu.unpinText : menu.pinText
        onTriggered: menu.screen.togglePin(menu.conversationId)
    }
    PlainMenuItem {
        objectName: "conversationResolveMenuItem"
        symbol: "checkmark.circle"
        visible: menu.canResolve
        height: visible ? implicitHeight : 0
        text: menu.resolveText
        onTriggered: menu.screen.resolve(menu.conversationId)
    }
}

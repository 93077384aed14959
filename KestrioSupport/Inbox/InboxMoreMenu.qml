import QtQuick
import QtQuick.Controls
import Kestrio.Inbox

// The toolbar's "More" menu: resolving every conversation of the workspace, after a confirmation.
ToolButton {
    id: more

    required property BulkResolveModel model

    objectName: "inboxMoreMenu"
    text: "⋯"
    //: Screen reader: the inbox's menu of further actions
    //% "More"
    Accessible.name: qsTrId("inbox.more.a11y")
    onClicked: menu.popup(more, 0, more.height)

    BusyIndicator {
        anchors.fill: parent
        visible: more.model.isWorking
        running: visible
    }
    Menu {
        id: menu

        MenuItem {
            objectName: "bulkResolveMenuItem"
            //: Inbox menu item that resolves every unresolved conversation in the workspace
            //% "Resolve All Conversations…"
            text: qsTrId("bulkResolve.menuTitle")
            enabled: !more.model.isWorking
            onTriggered: more.model.isConfirming = true
        }
    }
}

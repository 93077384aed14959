import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// The toolbar's "More" menu: resolving every conversation of the workspace, after a confirmation.
MenuToolButton {
    id: more

    required property BulkResolveModel model

    objectName: "inboxMoreMenu"
    symbol: more.model.isWorking ? "" : "ellipsis.circle"
    //: Screen reader: the inbox's menu of further actions
    //% "More"
    text: qsTrId("inbox.more.a11y")
    // The menu is a component of its own; the linter of Qt 6.4 cannot see the button id there.
    // qmllint disable unqualified
    menu: Component {
        Menu {
            PlainMenuItem {
                objectName: "bulkResolveMenuItem"
                symbol: "checkmark.circle"
                //: Inbox menu item that resolves every unresolved conversation in the workspace
                //% "Resolve All Conversations…"
                text: qsTrId("bulkResolve.menuTitle")
                enabled: !more.model.isWorking
                onTriggered: more.model.isConfirming = true
            }
        }
    }

    // qmllint enable unqualified
    BusyIndicator {
        anchors.fill: parent
        visible: more.model.isWorking
        running: visible
    }
}

import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// The confirmation before resolving the whole workspace, and the report after it.
Item {
    id: alerts

    required property BulkResolveModel model

    PresentedDialog {
        id: confirmation

        objectName: "bulkResolveConfirmation"
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, alerts.Window.width - 40)
        modal: true
        visible: alerts.model.isConfirming
        //: Confirmation title for bulk resolve
        //% "Mark all conversations as resolved?"
        title: qsTrId("bulkResolve.confirmTitle")
        onClosed: alerts.model.isConfirming = false

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            //: Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.
            //% "This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors' ongoing chats will end too, and this can't be undone in one tap."
            text: qsTrId("bulkResolve.confirmMessage")
        }

        footer: DialogButtonBox {
            Button {
                objectName: "bulkResolveCancel"
                //: Generic cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: confirmation.close()
            }
            Button {
                objectName: "bulkResolveConfirm"
                //: Destructive confirm button for bulk resolve
                //% "Resolve All"
                text: qsTrId("bulkResolve.confirmButton")
                onClicked: {
                    confirmation.close();
                    alerts.model.confirm();
                }
            }
        }
    }
    PresentedDialog {
        objectName: "bulkResolveResult"
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, alerts.Window.width - 40)
        modal: true
        visible: alerts.model.resultMessage !== ""
        //: Generic done button
        //% "Done"
        title: qsTrId("common.done")
        standardButtons: Dialog.Ok
        onClosed: alerts.model.resultMessage = ""

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: alerts.model.resultMessage
        }
    }
}

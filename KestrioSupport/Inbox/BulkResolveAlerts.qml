import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// The confirmation before resolving the whole workspace, and the report after it.
Item {
    id: alerts

    required property BulkResolveModel model

    // Each dialog exists only while it is shown: hidden ones in the window took part in its layout
    // and looped there.
    Loader {
        active: alerts.model.isConfirming
        sourceComponent: confirmationDialog
    }
    Loader {
        active: alerts.model.resultMessage !== ""
        sourceComponent: resultDialog
    }
    // The dialogs are components of their own; qmllint 6.4 cannot see this file's ids from them.
    // qmllint disable unqualified
    Component {
        id: confirmationDialog

        AlertDialog {
            id: confirmation

            objectName: "bulkResolveConfirmation"
            visible: true
            //: Confirmation title for bulk resolve
            //% "Mark all conversations as resolved?"
            title: qsTrId("bulkResolve.confirmTitle")
            //: Bulk resolve warning. Must make clear that the scope is the whole workspace, not the current filter.
            //% "This resolves every unresolved conversation in the whole workspace — not just the ones your filters are showing right now. Those visitors' ongoing chats will end too, and this can't be undone in one click."
            message: qsTrId("bulkResolve.confirmMessage")
            onDismissed: alerts.model.isConfirming = false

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
    }
    Component {
        id: resultDialog

        AlertDialog {
            objectName: "bulkResolveResult"
            visible: true
            //: Generic done button
            //% "Done"
            title: qsTrId("common.done")
            message: alerts.model.resultMessage
            //% "OK"
            buttonLabel: qsTrId("common.ok")
            onDismissed: alerts.model.resultMessage = ""
        }
    }
}

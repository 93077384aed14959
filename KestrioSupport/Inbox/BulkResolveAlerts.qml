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

        PresentedDialog {
            id: confirmation

            objectName: "bulkResolveConfirmation"
            anchors.centerIn: Overlay.overlay
            // A width of its own from the overlay: one that follows the content loops in Qt Quick Controls.
            width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 40 : 420)
            modal: true
            visible: true
            //: Confirmation title for bulk resolve
            //% "Mark all conversations as resolved?"
            title: qsTrId("bulkResolve.confirmTitle")
            onClosed: alerts.model.isConfirming = false

            Label {
                width: confirmation.availableWidth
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
    }
    Component {
        id: resultDialog

        PresentedDialog {
            id: result

            objectName: "bulkResolveResult"
            anchors.centerIn: Overlay.overlay
            // A width of its own from the overlay: one that follows the content loops in Qt Quick Controls.
            width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 40 : 420)
            modal: true
            visible: true
            //: Generic done button
            //% "Done"
            title: qsTrId("common.done")
            standardButtons: Dialog.Ok
            onClosed: alerts.model.resultMessage = ""

            Label {
                width: result.availableWidth
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: alerts.model.resultMessage
            }
        }
    }
}

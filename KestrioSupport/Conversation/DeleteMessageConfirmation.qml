import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Conversation

// The confirmation before a message is deleted: the message's excerpt in quotes, what deleting
// does, then Cancel and Delete. Shown while a deletion waits; closing it any way but Delete
// drops the deletion.
AlertDialog {
    id: confirmation

    required property ConversationScreen screen

    objectName: "deleteMessageConfirmation"
    visible: screen.rowActions.hasPendingDeletion
    //: Title of the confirmation before deleting a message
    //% "Delete this message?"
    title: qsTrId("Delete this message?")
    message: screen.rowActions.pendingDeletionMessage
    onDismissed: screen.rowActions.cancelDeletion()

    footer: DialogButtonBox {
        Button {
            objectName: "cancelDeleteMessageButton"
            //: Generic cancel button
            //% "Cancel"
            text: qsTrId("common.cancel")
            onClicked: confirmation.close()
        }
        Button {
            objectName: "confirmDeleteMessageButton"
            palette.buttonText: Theme.errorInk
            //: Destructive button that confirms deleting a message
            //% "Delete"
            text: qsTrId("Delete")
            onClicked: confirmation.screen.rowActions.confirmDeletion()
        }
    }
}

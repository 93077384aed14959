import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Conversation

// The confirmation before the visitor is blocked or unblocked, worded for the action the ⋯ menu
// asked. Closing it any way but the confirm button asks nothing of the server.
AlertDialog {
    id: confirmation

    required property ConversationScreen screen
    readonly property bool blocking: screen.moderation.pendingBlock === "block"

    //: Confirmation title before blocking a visitor
    //% "Block this visitor?"
    readonly property string blockTitle: qsTrId("moderation.block.title")
    //: Confirmation title before unblocking a visitor
    //% "Unblock this visitor?"
    readonly property string unblockTitle: qsTrId("moderation.unblock.title")
    //: Confirmation body before blocking a visitor: what happens on their side, and that it can be undone
    //% "They won’t be able to send messages or files, or start new chats in this workspace, and won’t trigger AI replies or notifications. They aren’t told they’re blocked. You can unblock them from this menu at any time."
    readonly property string blockMessage: qsTrId("moderation.block.message")
    //: Confirmation body before unblocking a visitor
    //% "They’ll be able to message this workspace again."
    readonly property string unblockMessage: qsTrId("moderation.unblock.message")

    objectName: "blockVisitorConfirmation"
    visible: screen.moderation.pendingBlock !== ""
    title: blocking ? blockTitle : unblockTitle
    message: blocking ? blockMessage : unblockMessage
    onDismissed: screen.moderation.cancelBlock()

    footer: DialogButtonBox {
        Button {
            objectName: "cancelBlockVisitorButton"
            //: Generic cancel button
            //% "Cancel"
            text: qsTrId("common.cancel")
            onClicked: confirmation.close()
        }
        Button {
            //: Destructive button that confirms blocking a visitor
            //% "Block"
            readonly property string blockText: qsTrId("moderation.block.confirm")
            //: Button that confirms unblocking a visitor
            //% "Unblock"
            readonly property string unblockText: qsTrId("moderation.unblock.confirm")

            objectName: "confirmBlockVisitorButton"
            // Unblocking takes nothing away: only blocking is destructive.
            palette.buttonText: confirmation.blocking ? Theme.errorInk : confirmation.palette.buttonText
            text: confirmation.blocking ? blockText : unblockText
            onClicked: confirmation.screen.moderation.confirmBlock()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Conversation

// The detail column: the selected conversation, with the conversations opened from inside it
// stacked on top, each with a way back to the one under it. A new selection builds a new stack.
StackView {
    id: stack

    required property string selectedConversationId
    required property ConversationReadRelay reads

    signal statusChanged(string conversationId, string status)
    signal visitorDetailsRequested(string conversationId)

    // Opens a conversation over the one shown; going back returns to it.
    function openOver(conversationId: string) {
        push(pushedConversation, {
                "conversationId": conversationId
            });
    }

    objectName: "conversationDetailStack"
    initialItem: ConversationView {
        conversationId: stack.selectedConversationId
        reads: stack.reads
        onStatusChanged: (id, status) => stack.statusChanged(id, status)
        onOpenConversationRequested: id => stack.openOver(id)
        onVisitorDetailsRequested: id => stack.visitorDetailsRequested(id)
    }

    // The pushed screens are components of their own; qmllint 6.4 cannot see this file's ids from them.
    // qmllint disable unqualified
    Component {
        id: pushedConversation

        ColumnLayout {
            id: pushed

            required property string conversationId

            spacing: 0

            ToolBar {
                Layout.fillWidth: true

                ToolButton {
                    objectName: "conversationBackButton"
                    text: mirrored ? "›" : "‹"
                    //% "Back"
                    Accessible.name: qsTrId("Back")
                    onClicked: stack.pop()
                }
            }
            ConversationView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                conversationId: pushed.conversationId
                reads: stack.reads
                onStatusChanged: (id, status) => stack.statusChanged(id, status)
                onOpenConversationRequested: id => stack.openOver(id)
                onVisitorDetailsRequested: id => stack.visitorDetailsRequested(id)
            }
        }
    }
}
